/*
 * Binds the fields of a day button's record to names and converts its reward kind to and from a
 * Value. Both directions share one list of names.
 */
#include "Get_Daily_Bonus.h"

#include "engine/TypeTable.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <array>

namespace {
const auto table = TypeTable<Get_Daily_Bonus>("Get_Daily_Bonus")
                       .Field("selected_Item", &Get_Daily_Bonus::selected_Item)
                       .Field("bonus_Quantity", &Get_Daily_Bonus::bonus_Quantity)
                       .Field("bonus_Button", &Get_Daily_Bonus::bonus_Button)
                       .Field("bonus_day_string", &Get_Daily_Bonus::bonus_day_string)
                       .Field("bonus_day_Text", &Get_Daily_Bonus::bonus_day_Text)
                       .Field("noraml_Sprite", &Get_Daily_Bonus::noraml_Sprite)
                       .Field("claim_Sprite", &Get_Daily_Bonus::claim_Sprite)
                       .Field("reward_Sprite", &Get_Daily_Bonus::reward_Sprite);

// The order must follow item_Type's numbers, since both functions below cast between index and
// enum.
constexpr std::array<const char*, 8> kinds{"None",    "Coins",  "Cash",     "Gems",
                                           "Medikit", "Armors", "Missiles", "AirStrikes"};
}  // namespace

// Accepts the exact name or its number, so "Cash" and 2 both give item 2; 2.5 or 8 matches
// nothing, leaves `out` untouched and ends in the mismatch error.
bool FieldTraits<item_Type>::Read(const Value& v, item_Type& out, const ResolveContext&, std::string& error) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        if ((v.IsString() && v.AsString() == kinds[i]) || (v.IsNumber() && v.AsNumber() == static_cast<double>(i))) {
            out = static_cast<item_Type>(i);
            return true;
        }
    }
    return FieldDetail::Mismatch(v, Name(), error);
}

Value FieldTraits<item_Type>::Write(const item_Type& in) {
    const auto i = static_cast<size_t>(in);
    // A number past the list is written as a plain number, so `kinds` is not read beyond its end.
    return i < kinds.size() ? Value(kinds[i]) : Value(static_cast<int>(i));
}
