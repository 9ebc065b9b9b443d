/*
 * Builds the template of dialog 181: a drop-down combo box above a 14-row list box, both across
 * the two columns, and the OK and Peruuta buttons side by side below them.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The congregation choice: a list of congregations filtered by circuit.
DialogTemplate dialog181() {
    using K = ControlKind;
    // Rows run top to bottom, and only the button row uses both columns separately.
    return {
        .id = 181,
        .caption = "Valitse seurakunta",
        .controls =
            {
                {.id = 1144, .kind = K::ComboBox, .row = 0, .columnSpan = 2, .style = cs::dropDownList, .width = 32},
                {.id = 1136, .kind = K::ListBox, .row = 1, .columnSpan = 2, .width = 32, .height = 14},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 2, .column = 0, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 2, .column = 1},
            },
    };
}

} // namespace orvek::dialogs
