/*
 * Builds the template of dialog 182 as two group boxes stacked above a hint line, a hidden group
 * and the OK and Peruuta row. A control with a parent takes its row and column inside that group
 * box. The congregation group lays out an edit field, a circuit button beside its label and two
 * wrapping labels in its own rows 0 to 3. The brothers group holds a multi-select list above three
 * wrapping labels.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The import of a congregation file: the congregation's name and circuit,
// the brothers to fetch, and the brothers who leave the congregation.
DialogTemplate dialog182() {
    using K = ControlKind;
    // The two group ids are named because several children refer to them as their parent; group
    // 1150 is referred to by its number instead.
    constexpr int congregation = 1821, brothers = 1822;
    // Group 1150 and both of its children each carry cs::hidden of their own. The name edit field
    // is 40 wide and has a limit of 48, so the two values differ.
    return {
        .id = 182,
        .caption = "Tuodaan - ",
        .controls =
            {
                {.id = congregation, .kind = K::GroupBox, .text = " Seurakunta ", .row = 0, .columnSpan = 2},
                {.id = 244, .kind = K::Edit, .parent = congregation, .row = 0, .columnSpan = 2, .width = 40, .limit = 48},
                {.id = -1, .kind = K::Label, .text = "Kierros:", .parent = congregation, .row = 1, .column = 0},
                {.id = 1144, .kind = K::Button, .text = "Valitse kierros", .parent = congregation, .row = 1, .column = 1,
                 .width = 28},
                {.id = 1145, .kind = K::Label, .parent = congregation, .row = 2, .columnSpan = 2, .style = cs::wrap},
                {.id = 1143, .kind = K::Label, .parent = congregation, .row = 3, .columnSpan = 2, .style = cs::wrap},
                {.id = brothers, .kind = K::GroupBox, .text = " Veljet ", .row = 1, .columnSpan = 2},
                {.id = 1137, .kind = K::ListBox, .parent = brothers, .row = 0, .style = cs::multiSelect, .width = 40,
                 .height = 10},
                {.id = 1138, .kind = K::Label, .parent = brothers, .row = 1, .style = cs::wrap},
                {.id = 1139, .kind = K::Label, .parent = brothers, .row = 2, .style = cs::wrap},
                {.id = 1140, .kind = K::Label, .parent = brothers, .row = 3, .style = cs::wrap},
                {.id = 1141, .kind = K::Label, .text = "Napsauta OK hakeaksesi valitut.", .row = 2, .columnSpan = 2},
                {.id = 1150, .kind = K::GroupBox, .row = 3, .columnSpan = 2, .style = cs::hidden},
                {.id = 1149, .kind = K::Label, .parent = 1150, .row = 0, .style = cs::wrap | cs::hidden},
                {.id = 1037, .kind = K::ComboBox, .parent = 1150, .row = 1, .style = cs::dropDownList | cs::hidden,
                 .width = 32},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 4, .column = 0, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 4, .column = 1},
            },
    };
}

} // namespace orvek::dialogs
