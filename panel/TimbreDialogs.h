#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The save and open dialogs for timbre files, used by the standalone panel and the plug-in's editor.
//
// Saving writes the chosen file with the ".xml" rule applied, so the file written can be another
// than the one that the dialog checked for an existing name (bass chosen, bass.xml written). When
// that other file exists, the framework's own question before it overwrites a file is asked
// about it, in the framework's words; "Cancel" there ends the save as a cancelled dialog does.
class TimbreDialogs
{
public:
    struct SaveTarget
    {
        juce::File file; // empty when cancelled
        juce::String timbreName;
    };

    // "Save your timbre as an xml file...", starting in the home folder, pattern "*.xml", overwrite
    // warning on; the timbre's name is the chosen file's name without its extension, and the file
    // gets the ".xml" rule (bass -> bass.xml, bass.txt -> bass.xml, bass.XML stays). Runs modally,
    // the question included.
    static SaveTarget chooseFileToSave();

    // What a file chosen in the save dialog stands for: the timbre's name is the file's name
    // without its extension, and the file written is the chosen one with the ".xml" rule applied.
    static SaveTarget saveTargetFor (const juce::File& chosen);

    // The open dialog (home folder, "*.xml"), run modally; an empty file when cancelled.
    static juce::File chooseFileToLoad();

    // The same two dialogs without a modal loop, for a caller that must return at once (an editor
    // inside a host). This object holds the open dialog and the question that may follow the save
    // dialog: deleting it, closing it, or launching another dialog in it ends them without a call.
    // `chosen` runs on the message thread once a file has been chosen (and, where asked, its
    // replacement confirmed), never when the dialog or the question is cancelled.
    TimbreDialogs();
    ~TimbreDialogs();

    void launchSave (std::function<void (const SaveTarget&)> chosen);
    void launchLoad (std::function<void (const juce::File&)> chosen);
    void close();

private:
    void launch (std::unique_ptr<juce::FileChooser> dialog, int flags, std::function<void (const juce::File&)> chosen);
    void ask (const SaveTarget& target, std::function<void (const SaveTarget&)> chosen);

    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<juce::AlertWindow> question;

    JUCE_DECLARE_NON_COPYABLE (TimbreDialogs)
};
