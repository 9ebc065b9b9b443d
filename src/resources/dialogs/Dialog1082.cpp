#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The schedule sheet's own controls: the buttons under its pages. The sheet
// has no dialog of its own; its template goes under the number of its
// caption. Button 111 opens the editing pop-up at the lower left.
DialogTemplate dialog1082() {
    using K = ControlKind;
    return {
        .id = 1082,
        .caption = "Ajoitusnäkymä",
        .controls =
            {
                {.id = 111, .kind = K::Button, .text = "Muokkaa", .row = 0, .column = 0, .width = 14},
                {.id = -1, .kind = K::Label, .row = 0, .column = 1, .width = 30},
                {.id = 1,
                 .kind = K::Button,
                 .text = "OK",
                 .row = 0,
                 .column = 2,
                 .style = cs::defaultButton,
                 .width = 12},
                {.id = 2, .kind = K::Button, .text = "Cancel", .row = 0, .column = 3, .width = 12},
                {.id = 12321,
                 .kind = K::Button,
                 .text = "Käytä",
                 .row = 0,
                 .column = 4,
                 .style = cs::disabled,
                 .width = 12},
            },
    };
}

} // namespace orvek::dialogs
