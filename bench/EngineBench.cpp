// Renders fixed loads through the synthesiser with 32 voices at 44.1 kHz in 256-sample blocks, each
// voice on its own and in SSE2 and AVX2 lanes (where the processor has AVX2), and prints the CPU
// time per second of audio and per voice-sample (minimum and median of the runs). Loads (b) and (d),
// the same notes sounding and decayed to silence, are measured in alternation, run for run, and
// printed one above the other with the ratios of (d)'s minimum and median to (b)'s.

#include "bench/EveryStageWorking.h"
#include "engine/ZarnSynthesiser.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr double sampleRate = 44100.0;
constexpr int blockSize = 256;
constexpr int secondsPerRun = 10;
constexpr int runs = 7;

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

std::unique_ptr<ZarnSynthesiser> makeSynth()
{
    auto synth = std::make_unique<ZarnSynthesiser>();
    synth->setCurrentPlaybackSampleRate (sampleRate);
    return synth;
}

struct Load
{
    const char* name;
    int notes;
    std::function<void (ZarnSynthesiser&)> setUp;
    // Rendered before the measured stretch, which then begins this far into the notes.
    double warmUpSeconds = 0.0;
};

struct Rendering
{
    const char* name;
    ZarnSynthesiser::Rendering rendering;
};

// CPU seconds per second of audio of one run.
double run (const Load& load, const Rendering& r)
{
    auto synth = makeSynth();
    synth->setRendering (r.rendering);

    if (load.setUp)
        load.setUp (*synth);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int n = 0; n < load.notes; ++n)
        midi.addEvent (juce::MidiMessage::noteOn (1, 36 + n * 2, 0.8f), 0);

    auto renderBlocks = [&] (int blocks) {
        for (int b = 0; b < blocks; ++b)
        {
            buffer.clear();
            synth->renderNextBlock (buffer, midi, 0, blockSize);
            midi.clear();
        }
    };

    renderBlocks (static_cast<int> (load.warmUpSeconds * sampleRate / blockSize));

    const int blocks = static_cast<int> (secondsPerRun * sampleRate / blockSize);
    const double start = threadCpuSeconds();
    renderBlocks (blocks);
    const double audioSeconds = blocks * blockSize / sampleRate;
    return (threadCpuSeconds() - start) / audioSeconds;
}

struct Figures
{
    double minimum, median;
};

Figures print (const Load& load, const Rendering& r, std::vector<double> perSecond)
{
    std::sort (perSecond.begin(), perSecond.end());
    const Figures f { perSecond.front(), perSecond[perSecond.size() / 2] };
    const double voiceSamplesPerSecond = load.notes * sampleRate;

    std::printf ("%-48s %-10s %9.5f %9.5f   %7.2f %7.2f\n", load.name, r.name, f.minimum, f.median,
                 f.minimum / voiceSamplesPerSecond * 1e9, f.median / voiceSamplesPerSecond * 1e9);
    return f;
}

void measure (const Load& load, const Rendering& r)
{
    std::vector<double> perSecond;

    for (int i = 0; i < runs; ++i)
        perSecond.push_back (run (load, r));

    print (load, r, perSecond);
}

// Two loads, their runs taken in turn so that both meet the same conditions of the machine.
void measureSideBySide (const Load& first, const Load& second, const Rendering& r)
{
    std::vector<double> a, b;

    for (int i = 0; i < runs; ++i)
    {
        a.push_back (run (first, r));
        b.push_back (run (second, r));
    }

    const Figures fa = print (first, r, a);
    const Figures fb = print (second, r, b);
    std::printf ("%-48s %-10s %9.2f %9.2f\n", "    ratio of the two", r.name, fb.minimum / fa.minimum,
                 fb.median / fa.median);
}

void setDecayedToSilence (ZarnSynthesiser& synth)
{
    setEveryStageWorking (synth);
    synth.setAmpSustain (0.0);
}
} // namespace

int main()
{
    std::printf ("%d runs of %d s of audio each, 44.1 kHz, %d-sample blocks, one thread\n", runs, secondsPerRun, blockSize);
    std::printf ("%-48s %-10s %9s %9s   %7s %7s\n", "load", "rendering", "cpu s/s", "", "ns per voice-sample", "");
    std::printf ("%-48s %-10s %9s %9s   %7s %7s\n", "", "", "min", "median", "min", "median");

    const Load held { "(a) 32 held notes, defaults", 32, nullptr };
    const Load working { "(b) 32 held notes, every stage working", 32, setEveryStageWorking };
    // The amplitude falls to 0 within the first 10 ms; by the measured stretch the ladder, the
    // bands and the delay lines have been fed silence for seconds.
    const Load decayed { "(d) as (b), sustain 0, decayed to silence", 32, setDecayedToSilence, 3.0 };
    const Load one { "(c) one note, defaults", 1, nullptr };

    const Rendering renderings[] = {
        { "per voice", ZarnSynthesiser::Rendering::perVoice },
        { "SSE2", ZarnSynthesiser::Rendering::sse2 },
        { "AVX2", ZarnSynthesiser::Rendering::avx2 },
    };

    for (const auto& r : renderings)
        if (ZarnSynthesiser::canRender (r.rendering))
            measure (held, r);

    for (const auto& r : renderings)
        if (ZarnSynthesiser::canRender (r.rendering))
            measureSideBySide (working, decayed, r);

    for (const auto& r : renderings)
        if (ZarnSynthesiser::canRender (r.rendering))
            measure (one, r);

    return 0;
}
