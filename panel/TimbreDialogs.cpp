#include "panel/TimbreDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    const char* const pattern = "*.xml";

    // The platform's file dialog moves the working directory to the folder it starts in and
    // leaves it there; the dialogs put it back, so that they leave the program's (or, inside a
    // host, the host's) working directory as they found it.
    class WorkingDirectoryKeeper
    {
    public:
        WorkingDirectoryKeeper() : directory (juce::File::getCurrentWorkingDirectory()) {}

        ~WorkingDirectoryKeeper()
        {
            if (juce::File::getCurrentWorkingDirectory() != directory)
                directory.setAsCurrentWorkingDirectory();
        }

    private:
        const juce::File directory;
    };

    juce::File homeFolder()
    {
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    }

    constexpr int saveFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                            | juce::FileBrowserComponent::warnAboutOverwriting;
    constexpr int loadFlags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;

    std::unique_ptr<juce::FileChooser> saveChooser()
    {
        return std::make_unique<juce::FileChooser> ("Save your timbre as an xml file...", homeFolder(), pattern);
    }

    std::unique_ptr<juce::FileChooser> loadChooser()
    {
        return std::make_unique<juce::FileChooser> ("Load a timbre from an xml file...", homeFolder(), pattern);
    }

    // Shows the dialog of `chooser` and returns the chosen file; an empty file when cancelled.
    juce::File runModally (juce::FileChooser& chooser, int flags)
    {
        const WorkingDirectoryKeeper keeper;
        return chooser.showDialog (flags, nullptr) ? chooser.getResult() : juce::File();
    }

    // Whether saving what was chosen as `chosen` would replace another file than the one that the
    // dialog checked.
    bool replacesAnotherFile (const juce::File& chosen, const TimbreDialogs::SaveTarget& target)
    {
        return target.file != chosen && target.file.exists();
    }

    // The question that the framework's own file dialog asks before it overwrites an existing
    // file, with its texts and buttons: "Overwrite" (Return) gives 1, "Cancel" (Escape) 0.
    std::unique_ptr<juce::AlertWindow> replaceQuestion (const juce::File& file)
    {
        const auto message = TRANS ("There's already a file called: FLNM").replace ("FLNM", file.getFullPathName())
                           + "\n\n" + TRANS ("Are you sure you want to overwrite it?");

        return std::unique_ptr<juce::AlertWindow> (juce::LookAndFeel::getDefaultLookAndFeel().createAlertWindow (
            TRANS ("File already exists"), message, TRANS ("Overwrite"), TRANS ("Cancel"), {},
            juce::MessageBoxIconType::WarningIcon, 2, nullptr));
    }
}

TimbreDialogs::SaveTarget TimbreDialogs::chooseFileToSave()
{
    const auto chosen = runModally (*saveChooser(), saveFlags);
    const auto target = saveTargetFor (chosen);

    if (replacesAnotherFile (chosen, target) && replaceQuestion (target.file)->runModalLoop() == 0)
        return {};

    return target;
}

TimbreDialogs::SaveTarget TimbreDialogs::saveTargetFor (const juce::File& chosen)
{
    if (chosen == juce::File())
        return {};

    SaveTarget target;
    target.timbreName = chosen.getFileNameWithoutExtension();
    target.file = chosen.hasFileExtension (".xml") ? chosen : chosen.withFileExtension (".xml");
    return target;
}

juce::File TimbreDialogs::chooseFileToLoad()
{
    return runModally (*loadChooser(), loadFlags);
}

TimbreDialogs::TimbreDialogs() = default;

TimbreDialogs::~TimbreDialogs()
{
    close();
}

void TimbreDialogs::close()
{
    question = nullptr;
    chooser = nullptr;
}

void TimbreDialogs::launch (std::unique_ptr<juce::FileChooser> dialog, int flags, std::function<void (const juce::File&)> chosen)
{
    close();
    chooser = std::move (dialog);

    // The platform's dialog has moved the working directory by the time launchAsync returns.
    const WorkingDirectoryKeeper keeper;
    chooser->launchAsync (flags, [chosen = std::move (chosen)] (const juce::FileChooser& result) {
        const auto file = result.getResult();

        if (file != juce::File())
            chosen (file);
    });
}

void TimbreDialogs::ask (const SaveTarget& target, std::function<void (const SaveTarget&)> chosen)
{
    question = replaceQuestion (target.file);

    // The question goes with this object; its answer then still arrives, and is dropped.
    const juce::Component::SafePointer<juce::AlertWindow> asked (question.get());

    question->enterModalState (true, juce::ModalCallbackFunction::create ([this, asked, target, chosen = std::move (chosen)] (int answer) {
        if (asked == nullptr)
            return;

        question = nullptr;

        if (answer != 0)
            chosen (target);
    }));
}

void TimbreDialogs::launchSave (std::function<void (const SaveTarget&)> chosen)
{
    // The dialog calls back only while this object holds it.
    launch (saveChooser(), saveFlags, [this, chosen = std::move (chosen)] (const juce::File& file) {
        const auto target = saveTargetFor (file);

        if (replacesAnotherFile (file, target))
            ask (target, chosen);
        else
            chosen (target);
    });
}

void TimbreDialogs::launchLoad (std::function<void (const juce::File&)> chosen)
{
    launch (loadChooser(), loadFlags, std::move (chosen));
}
