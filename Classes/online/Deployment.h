#pragma once

#include <map>
#include <string>

// Where the backend is and how to get in. The platform fills it in before launch; see docs/deployment.md.
struct Deployment {
    struct Keys {
        std::string appId;
        std::string apiKey;
    };

    // Either host may name a port.
    std::string testHost;      // Channel 0.
    std::string backendHost;   // The store channels.
    std::map<int, Keys> keys;  // By channel.
    std::string caFile;        // Empty: the system's authorities.
    std::string supportAddress;
};

Deployment& deployment();
