/*
 * Lays out the event dialog. The week drop-down runs across both columns, and the type box and the
 * Ajoita box sit side by side in row 1. Below them are two labelled edits for the speaker or event
 * and for the theme, with OK and Peruuta in row 6.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The event dialog: the week, the type, the duties kept, title and theme.
DialogTemplate dialog174() {
    using K = ControlKind;
    // This is the type box id. Its three radio buttons name it as parent and share radio group 1,
    // so Konventti, Kierrosvalvojan vierailu and Muu form one set of choices.
    constexpr int type = 1741;
    // The Ajoita box uses the literal id 1004, and its three check boxes repeat that literal as
    // parent, so changing it means changing all four places. The duty check boxes have no radio
    // group, so each is ticked on its own. Edits 244 and 1121 carry limits of 38 and 94.
    return {
        .id = 174,
        .caption = "Muokkaa tapahtumaa",
        .controls =
            {
                {.id = 1037,
                 .kind = K::ComboBox,
                 .row = 0,
                 .columnSpan = 2,
                 .style = cs::dropDownList,
                 .width = 30,
                 .height = 12},
                {.id = type, .kind = K::GroupBox, .text = " Tapahtuma ", .row = 1, .column = 0},
                {.id = 1114, .kind = K::RadioButton, .text = "Konventti", .parent = type, .row = 0, .radioGroup = 1},
                {.id = 1113,
                 .kind = K::RadioButton,
                 .text = "Kierrosvalvojan vierailu",
                 .parent = type,
                 .row = 1,
                 .radioGroup = 1},
                {.id = 1115, .kind = K::RadioButton, .text = "Muu", .parent = type, .row = 2, .radioGroup = 1},
                {.id = 1004, .kind = K::GroupBox, .text = " Ajoita ", .row = 1, .column = 1},
                {.id = 1122, .kind = K::CheckBox, .text = "Puheenjohtaja", .parent = 1004, .row = 0},
                {.id = 1123, .kind = K::CheckBox, .text = "Vieraanvaraisuus", .parent = 1004, .row = 1},
                {.id = 1124, .kind = K::CheckBox, .text = "Lukija", .parent = 1004, .row = 2},
                {.id = -1, .kind = K::Label, .text = "Puhuja tai tapahtuma", .row = 2, .columnSpan = 2},
                {.id = 244, .kind = K::Edit, .row = 3, .columnSpan = 2, .width = 40, .limit = 38},
                {.id = -1, .kind = K::Label, .text = "Esitelmän aihe", .row = 4, .columnSpan = 2},
                {.id = 1121, .kind = K::Edit, .row = 5, .columnSpan = 2, .width = 60, .limit = 94},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 6, .column = 0, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 6, .column = 1},
            },
    };
}

} // namespace orvek::dialogs
