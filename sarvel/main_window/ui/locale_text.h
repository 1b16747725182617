#pragma once
// The user's locale decimal separator, for numbers the programs show or copy in the
// locale's form (results on the clipboard, the printed data table).
namespace ft {

// '.' unless the locale's separator is another single ASCII character.
char localeDecimalSeparator();

}  // namespace ft
