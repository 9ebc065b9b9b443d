/*
 * Describes the summary page as one template laid out in three rows. The owner-drawn week grid
 * 1055 runs across all four columns, then come the label, spin and view-switch button, then four
 * owner-drawn colour keys. The keys start hidden, one per column, each one row high and 30 wide.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The summary page of the schedule sheet: 20 weeks as a grid coloured by
// their state, the window's spin, the switch between the local and the duty
// view, and the colour keys of the states shown.
DialogTemplate dialog149() {
    using K = ControlKind;
    // Button 1058 carries the default-button style, so Enter in this page presses it, as its own
    // long text tells the user. That text needs more room than the other controls, so it spans
    // columns 2 and 3 with width 70. The keys' ids 1134 to 1137 run in the same order as their
    // columns 0 to 3, and each key's text names the state it stands for.
    return {
        .id = 149,
        .caption = "Summary",
        .controls =
            {
                {.id = 1055, .kind = K::OwnerDraw, .row = 0, .columnSpan = 4, .width = 90, .height = 24},
                {.id = 1173, .kind = K::Label, .row = 1, .column = 0, .style = cs::wrap, .width = 14},
                {.id = 1056, .kind = K::SpinButton, .row = 1, .column = 1},
                {.id = 1058,
                 .kind = K::Button,
                 .text = "Paina Enter tai klikkaa tätä palkkia katsoaksesi Puheenjohtajat - Vieraanvaraisuus - "
                         "Vartiotornin Lukijat ( P - V - L )",
                 .row = 1,
                 .column = 2,
                 .columnSpan = 2,
                 .style = cs::defaultButton,
                 .width = 70},
                {.id = 1134,
                 .kind = K::OwnerDraw,
                 .text = "Valmis",
                 .row = 2,
                 .column = 0,
                 .style = cs::hidden,
                 .width = 30,
                 .height = 1},
                {.id = 1135,
                 .kind = K::OwnerDraw,
                 .text = "Paikallinen Puhuja Vahvistamaton",
                 .row = 2,
                 .column = 1,
                 .style = cs::hidden,
                 .width = 30,
                 .height = 1},
                {.id = 1136,
                 .kind = K::OwnerDraw,
                 .text = "Tietoja puuttuu",
                 .row = 2,
                 .column = 2,
                 .style = cs::hidden,
                 .width = 30,
                 .height = 1},
                {.id = 1137,
                 .kind = K::OwnerDraw,
                 .text = "Puhuja Ei käytettävissä",
                 .row = 2,
                 .column = 3,
                 .style = cs::hidden,
                 .width = 30,
                 .height = 1},
            },
    };
}

} // namespace orvek::dialogs
