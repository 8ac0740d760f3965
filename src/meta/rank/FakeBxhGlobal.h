#pragma once

#include "engine/ui/Label.h"

/// The rows of the leaderboard. There are no other players: each showing makes up the names, and saves the rows of
/// the next one, somewhat further up the ranking.
class FakeBxhGlobal final : public Engine::Component {
public:
    struct DataBxh {
        int stt = 0;  ///< The rank.
        std::string name;
    };
    struct Row {
        DataBxh data;  ///< As authored, the rank on the very first board.
        Engine::Ref<Engine::Image> background;
        Engine::Ref<Engine::Label> textStt, textName;
    };

    std::vector<Row> rows;  ///< From the bottom up.
    Engine::Ref<Engine::Label> sttYou, nameYou;
    int countRank = 0;  ///< How far up the next board is.

    void ShowBxh();
    /// Makes the bottom row the top one, with the next better rank and a new name.
    void Recycle();

private:
    void LoadRows();
    void StoreNextBoard() const;
};
