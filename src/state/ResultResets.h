#pragma once
// Clearing the results of a calculation before the design run fills them again. They run
// once per design run and once per pass of the searches: the full ones reset whole arrays at
// once, the run's own reset only what earlier runs wrote.
#include "state/DesignState.h"

namespace uSteuerung {

// Anchor forces and load-distribution values of every size and kind of action.
void deleteDuebelkraefte();
// Everything of the resistance side of every size and kind of action; drops the message lists.
void deleteWiderstandsseite();
// The same for one size slot and one kind of action, on a smaller set of arrays. A slot
// outside 0..30 or a kind outside 1..10 raises the range error.
void deleteDuebelkraefteEinzeln(int DNr, int Art);
// Needs the message list [Art][DNr] to exist (the design run allocates the lists).
void deleteWiderstandsseiteEinzeln(int DNr, int Art);

// The design runs mark the size slots and kinds of action (bit Art) whose results they are
// about to write; deleteErgebnisse then does what deleteWiderstandsseite and
// deleteDuebelkraefte do, on the marked slots and kinds only (and on kind 0 and the per-slot
// values of a marked slot). That is the same as long as nothing else writes results.
void markResults(int DNr, unsigned kinds);
void deleteErgebnisse();
// Forgets every mark: the state was replaced by a fresh one, which holds no results.
void forgetResultMarks();

}  // namespace uSteuerung
