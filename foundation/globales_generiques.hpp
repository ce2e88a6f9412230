#pragma once
// Globals shared by the windows and panes.

#include <cstdint>

namespace veldarix::globales_generiques {

// Above 0 while the program itself changes controls; change handlers leave out their reaction to a
// user's change meanwhile. Main thread only.
inline std::int64_t Changement_interne = 0;

// A developer's marker read by the report of unhandled exceptions; nothing assigns it in use.
inline std::int64_t Stade_debug = 0;

// Raises Changement_interne for its lifetime; nests.
class changement_interne_en_cours {
  public:
    changement_interne_en_cours() { ++Changement_interne; }
    ~changement_interne_en_cours() { --Changement_interne; }
    changement_interne_en_cours(const changement_interne_en_cours&) = delete;
    changement_interne_en_cours& operator=(const changement_interne_en_cours&) = delete;
};

} // namespace veldarix::globales_generiques
