#pragma once

// Every change of scene goes through here, by way of a short loading screen.
class sceneManger {
public:
    enum SceneId : int {
        kMachineAlias = 0,
        kMap = 1,
        kMachine = 2,  // The one that levelData::getGameLevel() names.
        kDigitBonus = 3,
    };

    sceneManger() = delete;

    // With an unknown id the loading screen stays.
    static void startNextScene(int id);
};
