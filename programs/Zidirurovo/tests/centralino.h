#pragma once
// The demonstration exchange the tests play: its settings and a call line of its layout.
#include "programs/MakeDemoArchives/demo_zidirurovo.h"
#include "programs/telephony_common/file_telefonia.h"

namespace zidirurovo::prova {

// Extension 201, 7 December 2026 09:30, 2 minutes 15 seconds, 12 units, 0612345678, 1,20.
//                       1234567890123456789012345678901234567890123456
constexpr char kChiamata[] = "T,201   261207093002150012 0612345678     1,20";

inline telefonia::Istante orologio() { return {2026, 12, 7, 9, 31, 0}; }

} // namespace zidirurovo::prova
