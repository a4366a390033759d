#pragma once

#include "engine/nodes/Label.h"

// Text of the help page, `size` units high. Its scale is taken, so measure it by its bounding box.
engine::Label* makeHelpText(const std::string& text, int size, engine::TextFlow flow);

// The symbols of a machine with what they pay, lowest first from the bottom up; the node is as high as its rows. The
// machine's tables and sheet must be loaded. A symbol without a picture is left out.
engine::Node* makePayTable(int machine);
