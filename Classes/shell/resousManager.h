#pragma once

#include <string>
#include <vector>

// Remembers what the running scene and the open mini-game loaded, so that each can be released in one go.
class resousManager {
public:
    enum LOADTYPE : int {
        kSheet = 0,      // By base name, without extension.
        kImage = 1,      // By file name.
        kAnimation = 2,  // An .ExportJson file.
    };

    static resousManager* getInstace();

    // The scene's lists. Registering loads nothing; a kind that is no LOADTYPE is ignored.
    void pushResouceFile(const std::string& name, int kind);
    void pushPilstRes(const std::string& base);
    void pushImageRes(const std::string& file);
    void pushArmatureRes(const std::string& file);
    void removeResouceFile();
    void removeUnusePlistResoue();
    void removeArmatureFile();
    void removeUnuseImageResoue();

    // The mini-game's lists: sheets and images only.
    void pushCardGameRes(const std::string& name, int kind);
    void pushCardPlist(const std::string& base);
    void pushCardImage(const std::string& file);
    void removeCardGameRes();
    void removeCardPlist();
    void removeCardImage();

private:
    std::vector<std::string> m_sceneSheets;
    std::vector<std::string> m_sceneImages;
    std::vector<std::string> m_sceneAnimations;
    std::vector<std::string> m_cardSheets;
    std::vector<std::string> m_cardImages;
};
