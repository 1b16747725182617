#pragma once
// The numeric-entry test of the number fields of the first program's dialogs: the
// field's lost-focus handler calls it with the field and reads Check_Failed after.
class QLineEdit;

namespace ft {
struct SarvelContext;
namespace ADATOK1 {

// Check_Failed = 0 for an empty or numeric text; 1 (after the beep and the message)
// for anything else. The caller empties the field, refocuses it and resets the flag.
void CheckNumeric(SarvelContext& ctx, const QLineEdit& Check_Ctl);

}  // namespace ADATOK1
}  // namespace ft
