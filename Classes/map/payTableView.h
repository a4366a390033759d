#pragma once

namespace engine {
class Node;
}

// The symbols of a machine with what they pay, lowest first from the bottom up; the node is as high as its rows. The
// machine's tables and sheet must be loaded. A symbol without a picture is left out.
engine::Node* makePayTable(int machine);
