#pragma once

#include <string>

namespace engine {

// A plain notice above the game that needs no assets. Its OK button or any key closes it; the game runs on underneath.
// The same notice is not shown twice in a row.
void showMessageBox(const std::string& message, const std::string& title = "");

}  // namespace engine
