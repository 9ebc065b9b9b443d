#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The week range of a report or of the schedule export: the first week and
// the number of weeks.
DialogTemplate dialog176() {
    using K = ControlKind;
    return {
        .id = 176,
        .caption = "valitse viikot",
        .controls =
            {
                {.id = -1, .kind = K::Label, .text = "Alkaa viikolla", .row = 0, .column = 0},
                {.id = -1, .kind = K::Label, .text = "#  viikkoa", .row = 0, .column = 1},
                {.id = 1132, .kind = K::ListBox, .row = 1, .column = 0, .width = 18, .height = 12},
                {.id = 1133, .kind = K::ListBox, .row = 1, .column = 1, .width = 8, .height = 12},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 2, .column = 0, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 2, .column = 1},
                {.id = 3, .kind = K::Button, .text = "Vie", .row = 3, .column = 0, .style = cs::hidden},
            },
    };
}

} // namespace orvek::dialogs
