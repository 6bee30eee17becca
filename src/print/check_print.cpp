#include "print/check_print.h"

#include "app/program.h"

namespace corvalet::print {

std::optional<ScreenId> CheckPrint(Program&) { return std::nullopt; }

}  // namespace corvalet::print
