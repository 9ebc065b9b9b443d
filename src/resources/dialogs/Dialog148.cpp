/*
 * Builds the history editor's template as a single value. Row 0 holds a week chooser and rows 1 to
 * 5 hold five full-width role buttons. Row 6 holds a group box with the visiting speakers
 * controls, and row 7 holds the Tyhjennä, OK and Peruuta buttons. Controls inside the group name
 * it as their parent and count their rows from 0 within it. Several of the group's controls, and
 * Tyhjennä, start hidden.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The history editor: one week's whole record at a time, past weeks too.
DialogTemplate dialog148() {
    using K = ControlKind;
    // This is the group box id, kept in one constant so the box and the seven children that name
    // it as parent can't drift apart. Changing the id needs only this line.
    constexpr int group = 1100;
    // Row 0 puts the drop-down week list 1037 between Edel (1026) and Seur (1025). Inside the
    // group, list 1028 spans rows 0 to 2, so the spin in column 1 and the Lisää, Korvaa and Poista
    // buttons in column 2 line up beside it. These group controls reuse the ids and texts of the
    // outgoing speakers page, 161. Only Lisää among them starts visible.
    return {
        .id = 148,
        .caption = "Muokkaa edellisiä",
        .controls =
            {
                {.id = 1026, .kind = K::Button, .text = "Edel", .row = 0, .column = 0},
                {.id = 1037, .kind = K::ComboBox, .row = 0, .column = 1, .style = cs::dropDownList, .width = 30},
                {.id = 1025, .kind = K::Button, .text = "Seur", .row = 0, .column = 2},
                {.id = 1042, .kind = K::Button, .text = "Puhuja", .row = 1, .column = 0, .columnSpan = 3, .width = 50},
                {.id = 1040, .kind = K::Button, .text = "Esitelmä", .row = 2, .column = 0, .columnSpan = 3},
                {.id = 1039, .kind = K::Button, .text = "Puheenjohtaja", .row = 3, .column = 0, .columnSpan = 3},
                {.id = 1041, .kind = K::Button, .text = "Lukija", .row = 4, .column = 0, .columnSpan = 3},
                {.id = 1038, .kind = K::Button, .text = "Vieraanvaraisuus", .row = 5, .column = 0, .columnSpan = 3},
                {.id = group,
                 .kind = K::GroupBox,
                 .text = " Puhujat vierailemassa ",
                 .row = 6,
                 .column = 0,
                 .columnSpan = 3},
                {.id = 1028,
                 .kind = K::ListBox,
                 .parent = group,
                 .row = 0,
                 .column = 0,
                 .rowSpan = 3,
                 .width = 30,
                 .height = 6},
                {.id = 1052, .kind = K::SpinButton, .parent = group, .row = 0, .column = 1, .style = cs::hidden},
                {.id = 1045, .kind = K::Button, .text = "Lisää", .parent = group, .row = 0, .column = 2},
                {.id = 1046,
                 .kind = K::Button,
                 .text = "Korvaa",
                 .parent = group,
                 .row = 1,
                 .column = 2,
                 .style = cs::hidden},
                {.id = 1047,
                 .kind = K::Button,
                 .text = "Poista",
                 .parent = group,
                 .row = 2,
                 .column = 2,
                 .style = cs::hidden},
                {.id = 1043,
                 .kind = K::Button,
                 .text = "Esitelmä",
                 .parent = group,
                 .row = 3,
                 .column = 0,
                 .columnSpan = 3,
                 .style = cs::hidden},
                {.id = 1044,
                 .kind = K::Button,
                 .text = "Seurakunta",
                 .parent = group,
                 .row = 4,
                 .column = 0,
                 .columnSpan = 3,
                 .style = cs::hidden},
                {.id = 1092, .kind = K::Button, .text = "Tyhjennä", .row = 7, .column = 0, .style = cs::hidden},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 7, .column = 1, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 7, .column = 2},
            },
    };
}

} // namespace orvek::dialogs
