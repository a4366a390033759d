#pragma once

#include "tools/harness/TempFolder.h"  // IWYU pragma: export
