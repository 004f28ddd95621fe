/*
 * Implements a test Platform in which every dialog call records what it was asked and takes its
 * answer from the front of the matching queue filled by the test. The records are titles, filter
 * lists, texts, dialog object names and counts. An empty queue gives a fallback, for example no
 * file name or Cancel. RunModal runs the next queued action on the dialog and hides it if it is
 * still visible, so a modal call always returns. CloseAllToolWindows deletes every top-level tool
 * window with SwitchingTools set.
 */
#include "frame/testing/scripted_platform.h"

#include "frame/tool_window.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace lexorin::test {

namespace {

// Pops and returns the front answer; on an empty queue the caller's fallback comes back instead,
// so an unscripted dialog gives the fallback value each method passes.
template <typename T> T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

std::optional<QString> ScriptedPlatform::GetOpenFileName(QWidget*, const QString& title,
                                                         const std::vector<FileFilter>& f, const QString&) {
    dialogTitles << title;
    filters.push_back(f);
    return Next(openAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedPlatform::GetSaveFileName(QWidget*, const QString& title,
                                                         const std::vector<FileFilter>& f, const QString&) {
    dialogTitles << title;
    filters.push_back(f);
    return Next(saveAnswers, std::optional<QString>());
}

Answer ScriptedPlatform::AskQuestion(QWidget*, const QString& text) {
    questions << text;
    return Next(questionAnswers, Answer::Cancel);
}

void ScriptedPlatform::ShowMessage(QWidget*, const QString& text) {
    messages << text;
}

std::optional<FontRecord> ScriptedPlatform::ChooseFont(QWidget*, const FontRecord&) {
    return Next(fontAnswers, std::optional<FontRecord>());
}

std::int32_t ScriptedPlatform::ChooseColour(QWidget*, std::int32_t, bool) {
    return Next(colourAnswers, -1);
}

QString ScriptedPlatform::BrowseForFolder(QWidget*, const QString& title) {
    folderTitles << title;
    return Next(folderAnswers, QString());
}

bool ScriptedPlatform::ChoosePrinter(QWidget*, QPrinter& printer) {
    ++printerDialogs;
    // The count rises even when no answer is queued, so a test can check that the dialog was
    // reached.
    auto answer = Next(printerAnswers, std::function<bool(QPrinter&)>());
    return answer ? answer(printer) : false;
}

void ScriptedPlatform::RunModal(QDialog& dialog) {
    modalDialogs << dialog.objectName();
    auto action = Next(modalActions, std::function<void(QDialog&)>());
    if (action)
        action(dialog);
    // A dialog that the action left open is hidden so the call returns like a finished modal
    // dialog.
    if (dialog.isVisible())
        dialog.hide();
}

void CloseAllToolWindows(AppState& state) {
    state.SwitchingTools = true; // close without questions
    // The windows are held through QPointer so that a window already destroyed before its turn
    // reads as null, and deleting null does nothing.
    QList<QPointer<ToolWindow>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<ToolWindow*>(w))
            windows << t;
    for (auto& w : windows)
        delete w.data();
    // Lets the events queued by the deletions run before the test goes on.
    QApplication::processEvents();
}

} // namespace lexorin::test
