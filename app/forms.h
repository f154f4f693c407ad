#pragma once

// Creates the program's four forms in their order: the main window, the About box, the texture
// dialog and the settings dialog, each dialog handed what it acts on and wired to the main
// window. The global pointers name them afterwards; the dialogs belong to the main window and go
// when it is deleted.
void CreateForms();
