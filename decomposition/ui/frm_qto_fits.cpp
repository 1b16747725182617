// The main window's procedures of the fits: the simplex with its results, the random
// search and the two-mean mapping; each does nothing until built.
#include "decomposition/ui/frm_qto.h"

namespace ft::qto {

void FrmQto::Clear_Simplex() {}

void FrmQto::Fix_Previous_Values() {}

void FrmQto::Simplex() {}

void FrmQto::sim900() {}

void FrmQto::X__Random() {}

void FrmQto::Mapping() {}

}  // namespace ft::qto
