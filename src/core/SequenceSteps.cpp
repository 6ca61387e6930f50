/*
 * Hands out one shared table, built on the first call, so static initialisers can fill it in any
 * order.
 */
#include "SequenceSteps.h"

SequenceSteps& SequenceSteps::Registered() {
    static SequenceSteps steps;
    return steps;
}
