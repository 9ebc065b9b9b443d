#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The talk picker: the talk numbers in columns (list 1020 for one talk,
// list 1019 for a set, in the same place), the details of the talk under the
// mouse, the local-needs box and the topic and time filters.
DialogTemplate dialog157() {
    using K = ControlKind;
    return {
        .id = 157,
        .caption = "",
        .controls =
            {
                {.id = 1019, .kind = K::ListBox, .row = 0, .columnSpan = 4, .style = cs::multiSelect | cs::multiColumn,
                 .width = 70, .height = 12, .columnWidth = 30},
                {.id = 1020, .kind = K::ListBox, .row = 0, .columnSpan = 4, .style = cs::multiColumn, .width = 70,
                 .height = 12, .columnWidth = 30},
                {.id = 244, .kind = K::Label, .row = 1, .columnSpan = 4, .style = cs::sunken},
                {.id = 1071, .kind = K::Label, .row = 2, .columnSpan = 2},
                {.id = 1072, .kind = K::Label, .row = 2, .column = 2, .columnSpan = 2},
                {.id = 1164, .kind = K::Label, .row = 3, .columnSpan = 2},
                {.id = 1094, .kind = K::CheckBox, .text = "Valitse vain \"Paikalliset tarpeet\" luettelosta", .row = 4,
                 .columnSpan = 4},
                {.id = -1, .kind = K::Label, .text = "Aihetyyppi", .row = 5, .column = 0, .columnSpan = 2},
                {.id = -1, .kind = K::Label, .text = "Pidetty", .row = 5, .column = 2, .columnSpan = 2},
                {.id = 1170, .kind = K::ListBox, .row = 6, .column = 0, .columnSpan = 2, .width = 34, .height = 6},
                {.id = 1171, .kind = K::ListBox, .row = 6, .column = 2, .columnSpan = 2, .width = 34, .height = 6},
                {.id = 3, .kind = K::Button, .row = 7, .column = 0, .columnSpan = 2, .style = cs::hidden},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 7, .column = 2, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 7, .column = 3},
            },
    };
}

} // namespace orvek::dialogs
