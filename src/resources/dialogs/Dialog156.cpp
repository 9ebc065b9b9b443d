/*
 * Lays out the local needs dialog in two columns. The needs list 1070 on the left spans rows 0 to
 * 5. Column 1 stacks the Lisää, Poista and Tulosta buttons, the priority box, OK and Peruuta in
 * those same six rows. The wrapping label 244 runs under both columns in row 6.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The local needs: the talks the congregation wants to hear with their
// priorities, the talk picker to add talks, removing one, and the print.
DialogTemplate dialog156() {
    using K = ControlKind;
    // This is the priority box id. The three radio buttons name it as their parent and share radio
    // group 1, so Korkea, Keskitaso and Matala form one set of choices.
    constexpr int priority = 1561;
    // List 1070's two tab stops, 34 and 60, cut each row into three fields, one for each of the
    // three column titles. Adding a field means adding both a stop and a title.
    return {
        .id = 156,
        .caption = "Esitelmät joita tarvitsemme",
        .controls =
            {
                {.id = 1070,
                 .kind = K::ListBox,
                 .row = 0,
                 .column = 0,
                 .rowSpan = 6,
                 .style = cs::fixedPitch,
                 .width = 36,
                 .height = 14,
                 .tabStops = {34, 60},
                 .columnTitles = {"Esitelmä", "Prioriteetti", "Viimeksi pidetty"}},
                {.id = 4, .kind = K::Button, .text = "Lisää", .row = 0, .column = 1, .width = 14},
                {.id = 3, .kind = K::Button, .text = "Poista", .row = 1, .column = 1, .width = 14},
                {.id = 5, .kind = K::Button, .text = "Tulosta", .row = 2, .column = 1, .width = 14},
                {.id = priority, .kind = K::GroupBox, .text = " Prioriteetti ", .row = 3, .column = 1},
                {.id = 1072, .kind = K::RadioButton, .text = "Korkea", .parent = priority, .row = 0, .radioGroup = 1},
                {.id = 1073,
                 .kind = K::RadioButton,
                 .text = "Keskitaso",
                 .parent = priority,
                 .row = 1,
                 .radioGroup = 1},
                {.id = 1074, .kind = K::RadioButton, .text = "Matala", .parent = priority, .row = 2, .radioGroup = 1},
                {.id = 1,
                 .kind = K::Button,
                 .text = "OK",
                 .row = 4,
                 .column = 1,
                 .style = cs::defaultButton,
                 .width = 14},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 5, .column = 1, .width = 14},
                {.id = 244, .kind = K::Label, .row = 6, .column = 0, .columnSpan = 2, .style = cs::wrap, .width = 52},
            },
    };
}

} // namespace orvek::dialogs
