#include "manual/lookup.h"

#include "app/program.h"
#include "devices/input.h"

namespace corvalet::manual {
namespace {
// Until the lookup is built, L leads to a screen that only Q leaves.
ScreenId wait_for_q(Program& p) {
  for (;;) {
    if (p.pc.kbhit() && devices::Get_One_Char(p) == 'Q') return ScreenId::End;
  }
}
}  // namespace
ScreenId ManualSet(Program& p) { return wait_for_q(p); }
ScreenId ManualRead(Program& p) { return wait_for_q(p); }
}  // namespace corvalet::manual
