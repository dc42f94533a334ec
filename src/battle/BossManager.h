#pragma once
#include <memory>
#include <string>

#include "data/SaveWriter.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class PlayerDatabase;

// The root of the game: lives from launch to the end, survives every scene load, starts the managers
// every screen relies on, and owns the player record (loaded at start or created new) and its saving.
class BossManager : public platform::Component {
  public:
    // The single root; set by the first root created and never cleared.
    static platform::Ref<BossManager> sharedBossManager;
    // Save name of the game's slot.
    static constexpr const char* saveName = "PlayerVN_1";

    // The record of the run; empty only while start-up loads it.
    std::shared_ptr<PlayerDatabase> playerDatabase;

  private:
    std::string storedSceneName;

  public:
    // Set when start-up found no save and created a new record; the game-services sign-in clears it.
    bool isNewGame = false;

    // Start-up of the managers and the record.
    void ctr();
    // Reads the save of slot 1 into `playerDatabase` (empty when there is none).
    void LoadGame();
    // Stamps the record's last played minute and hands its text to the writer thread for the save of
    // slot 1; the game goes on while the disk works.
    void SaveGame();
    // Waits until every save handed to the writer is on disk.
    void WaitForSaves();
    // Fades the overlay in, then loads the scene `what`.
    void ChangeScene(const std::string& what);
    void delayedChangeScene();
    // The steps every record in use goes through: skill constants refreshed (for a record read from a
    // file or the cloud), running values cleared, the record handed to the managers that keep it.
    void PostLoadSteps(bool loaded);

    void onCreate() override;
    void onStart() override;
    // Going to the background saves, so nothing bought since the last kill is lost.
    void onPause(bool paused) override;
    // So does quitting (window closed, back key twice, end of a timed run).
    void onApplicationQuit() override;

    ~BossManager() override;

  private:
    // Logs and scales the root; runs on the first frame and again for every duplicate root.
    void startStep();

    std::unique_ptr<SaveWriter> writer;
};
