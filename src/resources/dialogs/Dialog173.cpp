/*
 * Builds the special-events page: a two-field event list above three equal buttons, of which only
 * Lisää starts visible.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The special-events page of the schedule sheet: conventions, circuit
// overseer visits and other events in week order.
DialogTemplate dialog173() {
    using K = ControlKind;
    // The single tab stop at 60 splits each row into the Viikko and Tapahtuma fields. Muokkaa and
    // Poista start hidden, and all three buttons share width 16 so they fill row 1 evenly under
    // the list.
    return {
        .id = 173,
        .caption = "Konventit, KV vierailu, jne",
        .controls =
            {
                {.id = 1028,
                 .kind = K::ListBox,
                 .row = 0,
                 .columnSpan = 3,
                 .width = 64,
                 .height = 20,
                 .tabStops = {60},
                 .columnTitles = {"Viikko", "Tapahtuma"}},
                {.id = 4, .kind = K::Button, .text = "Lisää", .row = 1, .column = 0, .width = 16},
                {.id = 5,
                 .kind = K::Button,
                 .text = "Muokkaa",
                 .row = 1,
                 .column = 1,
                 .style = cs::hidden,
                 .width = 16},
                {.id = 3, .kind = K::Button, .text = "Poista", .row = 1, .column = 2, .style = cs::hidden, .width = 16},
            },
    };
}

} // namespace orvek::dialogs
