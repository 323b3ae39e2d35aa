/*
 * Fills five entries of the main window's command table with functions that build a settings
 * dialog when called and destroy it on return.
 */
#include "gui/dialogs/settings_commands.h"

#include "gui/dialogs/frm_normal_tags.h"
#include "gui/dialogs/frm_options.h"
#include "gui/dialogs/frm_part_of_speech_tags.h"
#include "gui/dialogs/frm_text_settings.h"
#include "gui/dialogs/frm_xml_settings.h"
#include "gui/shell/frm_main.h"

namespace {
// A dialog created for one modal showing over the main window.
template <class Dialog>
std::function<void()> showDialog(TfrmMain &main)
{
    // The main window is captured by reference, so the function must not outlive it. The session
    // is asked for at each call, not when the command is plugged in.
    return [&main] {
        Dialog dialog(main.session(), &main);
        dialog.exec();
    };
}
} // namespace

void PlugSettingsCommands(TfrmMain &main)
{
    TShellCommands &commands = main.commands();
    commands.GeneralOptions = showDialog<TfrmOptions>(main);
    commands.TextSettings = showDialog<TfrmTextSettings>(main);
    commands.NormalTags = showDialog<TfrmNormalTags>(main);
    commands.PartOfSpeechTags = showDialog<TfrmPartOfSpeechTags>(main);
    commands.XmlSettings = showDialog<TfrmXMLSettings>(main);
}
