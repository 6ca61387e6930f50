#pragma once
#include "engine/RecordTraits.h"
#include "engine/Ref.h"
#include "item_Type.h"
#include "ui/Sprite.h"

#include <cstdint>
#include <string>

class Button;
class Text;

// One day button of the daily reward: the gold it pays, its label, and the pictures
// of its button (not yet claimed in this cycle, claimed) and of its reward.
struct Get_Daily_Bonus {
    item_Type selected_Item = item_Type::Coins;
    int32_t bonus_Quantity = 0;
    Ref<Button> bonus_Button;
    std::string bonus_day_string;
    Ref<Text> bonus_day_Text;
    Sprite noraml_Sprite;
    Sprite claim_Sprite;
    Sprite reward_Sprite;
};

template <>
struct FieldTraits<Get_Daily_Bonus> : RecordTraits<Get_Daily_Bonus> {};
