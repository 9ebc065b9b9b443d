/*
 * Builds the template of dialog 185. The controls are a space group holding a size label and a
 * checkbox, and a target group with two radio buttons in radio group 1 and Näytä beside the
 * second. Below them come a hidden group holding a hidden list, a wrapping status label and the OK
 * and Peruuta row.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// Backup and restore: the space needed, the target (a removable drive or a
// folder), the status and, when restoring, the backups of the folder.
DialogTemplate dialog185() {
    using K = ControlKind;
    // The first radio button spans both columns of its group, while the second has no text, is 40
    // wide and shares row 1 with Näytä in column 1. The restore group and its list are both marked
    // hidden, each on its own.
    return {
        .id = 185,
        .caption = "Varmistus",
        .controls =
            {
                {.id = 1161, .kind = K::GroupBox, .text = " Varmuuskopioinnin vaatima levytila ", .row = 0,
                 .columnSpan = 2},
                {.id = 1152, .kind = K::Label, .parent = 1161, .row = 0, .width = 40},
                {.id = 1153, .kind = K::CheckBox, .text = "Sisällytä karttatiedostot", .parent = 1161, .row = 1},
                {.id = 1162, .kind = K::GroupBox, .row = 1, .columnSpan = 2},
                {.id = 1158, .kind = K::RadioButton, .text = "Levyke asemassa A:", .parent = 1162, .row = 0,
                 .columnSpan = 2, .radioGroup = 1},
                {.id = 1159, .kind = K::RadioButton, .parent = 1162, .row = 1, .column = 0, .width = 40,
                 .radioGroup = 1},
                {.id = 1151, .kind = K::Button, .text = "Näytä", .parent = 1162, .row = 1, .column = 1},
                {.id = 1163, .kind = K::GroupBox, .text = " Valitse palautettava varmuuskopio ", .row = 2,
                 .columnSpan = 2, .style = cs::hidden},
                {.id = 1160, .kind = K::ListBox, .parent = 1163, .row = 0, .style = cs::hidden, .width = 40,
                 .height = 6},
                {.id = 1155, .kind = K::Label, .row = 3, .columnSpan = 2, .style = cs::wrap, .width = 48},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 4, .column = 0, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 4, .column = 1},
            },
    };
}

} // namespace orvek::dialogs
