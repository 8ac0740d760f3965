#pragma once

#include "drive/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// Plays the real game by finger in a data folder of its own. Any fault fails the test.
class Playthrough : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts the app, closing it first if it is running.
    void Launch() {
        Quit();
        options.dataFolder = folder.Path();
        game.emplace(options);
    }
    void Quit() {
        if (!game) return;
        game->Pause();
        EXPECT_THAT(game->GetState().faults, testing::IsEmpty());
        game.reset();
    }

    /// While the app is closed.
    void WriteSave(const Engine::PrefStore::Values& values) const {
        Engine::PrefStore store(folder.Path());
        for (const auto& [key, value] : values) store.Set(key, value);
        store.Commit();
    }
    void WriteSettings(const std::string& json) const { folder.Write("settings.json", json); }

    TempFolder folder;
    Drive::Options options;
    std::optional<Drive::Driver> game;
};
