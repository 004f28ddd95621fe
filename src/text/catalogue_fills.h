#pragma once
// The seven compiled-in fill tables, one per source file; CatalogueFillTable picks among them.
#include "text/catalogue_tables.h"

namespace lexorin {

const CatalogueFill& EnglishFill();
const CatalogueFill& FrenchFill();
const CatalogueFill& GermanFill();
const CatalogueFill& SpanishFill();
const CatalogueFill& ItalianFill();
const CatalogueFill& PolishFill();
const CatalogueFill& PortugueseFill();

} // namespace lexorin
