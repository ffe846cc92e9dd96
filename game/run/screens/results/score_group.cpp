/*
 * Only registers the component; the class is complete in its header.
 */
#include "game/run/screens/results/score_group.h"

REGISTER_COMPONENT(ScoreGroup);
