#pragma once
// The Worksheet pack command of the tool windows: a dialog asks which of the family's tools to
// include (and the worksheets' heading), the puzzles are made one tool per tick of a one-shot timer
// behind a progress panel with Cancel, and the pack (every worksheet, then every answer sheet) opens
// in the preview window, which prints it as one job (or to a PDF file through the printer dialog).
// The open document is not touched: the pack is made from a copy of the entry area.

#include "frame/tool_window.h"
#include "pack/pack.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace lexorin {

class SheetPrinting;

/// Which tools of the family go into the pack, and the worksheets' heading.
class PackChoice : public QDialog {
    Q_OBJECT
public:
    PackChoice(const AppState& state, PackFamily family, QWidget* parent = nullptr);
    /// The tools ticked (ActiveTool numbers, in menu order).
    std::vector<int> Chosen() const;
    QCheckBox* ToolBox(int i) const { return boxes_.at(static_cast<std::size_t>(i)); }
    QLineEdit* HeadingBox() const { return heading_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    std::vector<int> tools_;
    std::vector<QCheckBox*> boxes_;
    QLineEdit* heading_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

/// One pack made from a tool window (a child of the window).
class WorksheetPack : public QObject {
    Q_OBJECT
public:
    WorksheetPack(ToolWindow& window, CarriedContent content);
    ~WorksheetPack() override;

    /// Asks for the tools, then starts the making (nothing happens when the dialog is cancelled).
    void Start();
    /// Cancel on the progress panel: the making stops, the window is as it was before.
    void Cancel();
    bool Running() const { return running_; }

    QFrame* ProgressPanel() const { return panel_; }
    QLabel* ProgressLabel() const { return toolLabel_; }
    QPushButton* CancelButton() const { return cancel_; }
    QTimer* TimerPack() const { return timer_; }
    const std::vector<PackItem>& Items() const { return items_; }
    SheetPrinting& Printing() const { return *printing_; }
    /// The seed of the next pack (the clock's by default).
    void SetSeed(std::uint64_t seed) { request_.seed = seed; }

    /// The pack of `window`, if one was started there.
    static WorksheetPack* Of(ToolWindow& window);

signals:
    /// The making ended: `made` is false when it was cancelled or nothing could be made.
    void MakingEnded(bool made);

private:
    void Step();
    void EndMaking(bool made);
    void ShowPack();
    QString Caption(int entry) const;

    ToolWindow& window_;
    CarriedContent content_;
    PackRequest request_;
    PackLook look_;
    std::vector<PackItem> items_;
    std::map<Command, bool> enabling_;
    bool running_ = false;
    QTimer* timer_ = nullptr;
    QFrame* panel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* toolLabel_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::unique_ptr<SheetPrinting> printing_;
};

/// Registers the command with the tool windows (the program and the tests call it once).
void RegisterWorksheetPackCommand();

} // namespace lexorin
