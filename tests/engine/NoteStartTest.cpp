// How a note starts on a voice that held another: from its attack on a voice that was releasing
// (in its ramp or its echo tail, or freed while releasing), going on from the envelope reached on
// a voice that was sounding. Measured in the rendered samples, with a pure sine per note.
#include "SynthRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace
{
// The engine's tuning: note 81 sounds at 440 Hz.
double noteHz (int note)
{
    return 440.0 * std::pow (2.0, (note - 81) / 12.0);
}

// Release a note this long after it starts; the next starts at its period.
constexpr int newNoteHeld = 1200;
constexpr int newNotePeriod = 1500;
constexpr int firstNewNote = 69;
// By then a fresh note has passed its attack and decay (573 samples) and holds its sustain level.
constexpr size_t steadyFrom = 600;
} // namespace

// Each new note is held on its own (the voices that it did not take are silent, or sound only in
// the right channel's 15 ms line), so its pitch and level can be read in the left channel: the
// pitch of its note, the level of the same note on a fresh synthesiser, and either an attack that
// starts from silence or the sustain level from its first period.
TEST (EngineNoteStart, ANoteStartsFromItsAttackUnlessItTakesASoundingVoice)
{
    struct Case
    {
        std::string name;
        // Leaves the voices that the new notes will take, voice 0 first.
        std::function<void (SynthRig&)> prepare;
        int newNotes;
        bool fromAttack;
        double rate = 44100.0;
    };

    auto releaseAll = [] (SynthRig& rig, double releaseMs, int renderAfter) {
        rig.synth.setAmpRelease (releaseMs);

        for (int n = 0; n < ZarnSynthesiser::numVoices; ++n)
        {
            rig.noteOn (40 + n);
            rig.noteOff (40 + n, 2000);
        }

        rig.play (2000 + renderAfter);
    };

    const Case cases[] = {
        { "taken from its echo tail",
          [&] (SynthRig& rig) {
              releaseAll (rig, 5.0, 1000);
              for (int v = 0; v < ZarnSynthesiser::numVoices; ++v)
                  ASSERT_TRUE (rig.voice (v).tailOnly) << v;
          },
          ZarnSynthesiser::numVoices, true },
        { "freed by a change of rate during its release ramp",
          [&] (SynthRig& rig) {
              releaseAll (rig, 2000.0, 1000);
              ASSERT_FALSE (rig.voice (0).tailOnly);
              rig.synth.setCurrentPlaybackSampleRate (48000.0);
              ASSERT_EQ (rig.soundingVoices(), 0);
              rig.synth.setAmpRelease (5.0);
          },
          ZarnSynthesiser::numVoices, true, 48000.0 },
        { "freed by the short end of a note whose filter was switched off in its tail",
          [&] (SynthRig& rig) {
              releaseAll (rig, 5.0, 1200); // the release counters are below -900
              rig.synth.setFilterOn (false);
              rig.play (1);
              ASSERT_EQ (rig.soundingVoices(), 0);
              rig.synth.setFilterOn (true);
          },
          ZarnSynthesiser::numVoices, true },
        { "taken while sounding",
          [&] (SynthRig& rig) {
              // Voice 0's note started first and is held; the others are in their silent tails.
              rig.synth.setAmpRelease (5.0);
              rig.noteOn (40);

              for (int n = 1; n < ZarnSynthesiser::numVoices; ++n)
              {
                  rig.noteOn (40 + n, 1.0f, 10);
                  rig.noteOff (40 + n, 2000);
              }

              rig.play (3000);
          },
          1, false },
    };

    std::map<std::pair<double, int>, float> freshLevels;

    auto freshLevel = [&] (double rate, int note) {
        auto& level = freshLevels[{ rate, note }];

        if (level == 0.0f)
        {
            SynthRig fresh (rate);
            makePureSine (fresh);
            fresh.noteOn (note);
            fresh.play (newNotePeriod);
            level = peak (fresh.left, steadyFrom, newNoteHeld);
        }

        return level;
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        makePureSine (rig);
        c.prepare (rig);

        if (testing::Test::HasFatalFailure())
            return;

        for (int k = 0; k < c.newNotes; ++k)
        {
            auto& voice = rig.voice (k);
            ASSERT_EQ (voice.releasing, c.fromAttack) << c.name << ", new note " << k;

            const int note = firstNewNote + k;
            const size_t on = rig.left.size();
            rig.noteOn (note);
            rig.noteOff (note, newNoteHeld);
            rig.play (newNotePeriod);
            ASSERT_EQ (voice.getCurrentlyPlayingNote(), note) << c.name << ", new note " << k;

            const std::string what = c.name + ", new note " + std::to_string (k);
            const float level = peak (rig.left, on + steadyFrom, on + newNoteHeld);
            EXPECT_NEAR (level, freshLevel (c.rate, note), 0.02 * freshLevel (c.rate, note)) << what;
            // Within 2 cents: the table is read without interpolation.
            EXPECT_NEAR (measuredFrequency (rig.left, on + 200, on + newNoteHeld, c.rate), noteHz (note), 0.0012 * noteHz (note))
                << what;

            if (c.fromAttack)
            {
                // The attack rises over 132 samples: by its first quarter's end it is within a quarter
                // of the level. (The ladder's state is not cleared between notes: what a voice freed
                // at once leaves in it dies away over the first few samples.)
                EXPECT_LT (peak (rig.left, on + 12, on + 33), 0.3f * level) << what;
            }
            else
            {
                const auto period = static_cast<size_t> (c.rate / noteHz (note)) + 1;
                EXPECT_GT (peak (rig.left, on, on + period), 0.97f * level) << what;
            }
        }
    }
}

// Sequences that keep all 32 voices busy, so that later notes take voices still releasing: each
// note must be heard. Every note is a sine whose pitch no other note sounding with it shares; its
// level at that pitch, from shortly after its start to the next note, is compared with the same
// note played alone.
TEST (EngineNoteStart, EveryNoteOfAFastRunAndOfAPadSequenceIsHeard)
{
    struct Sequence
    {
        std::string name;
        int notes;
        int perOnset;      // notes started together
        int spacing;       // samples between onsets
        int held;          // samples from a note's start to its release
        double releaseMs;
        std::function<int (int)> noteOf; // the note number of the n-th note
        int measureFrom;   // samples after the onset
    };

    const Sequence sequences[] = {
        // 48 notes at 30 a second, each held 25 ms, with the default 100 ms release: a voice is
        // held for 1.6 s, and from the 33rd note on the run takes voices in their echo tails. At
        // most four notes sound at once; five pitches a fifth or more apart take turns.
        { "a fast run", 48, 1, 1470, 1102, 100.0,
          [] (int n) {
              const int pitches[] = { 72, 79, 86, 93, 100 };
              return pitches[n % 5];
          },
          150 },
        // Four-note chords every half second, each held until the next, with a 2.5 s release: a
        // chord holds its voices for 4.5 s, so from the ninth chord on the chords take voices in
        // their echo tails while five chords ring in their release ramps. 24 pitches a whole tone
        // apart take turns.
        { "a pad sequence", 56, 4, 22050, 22050, 2500.0,
          [] (int n) {
              const int onset = n / 4, inChord = n % 4;
              return 55 + 2 * (4 * (onset % 6) + inChord);
          },
          2000 },
    };

    for (const auto& s : sequences)
    {
        SynthRig rig;
        makePureSine (rig);
        rig.synth.setAmpRelease (s.releaseMs);

        for (int n = 0; n < s.notes; ++n)
        {
            const int onset = (n / s.perOnset) * s.spacing;
            rig.noteOn (s.noteOf (n), 1.0f, onset);
            rig.noteOff (s.noteOf (n), onset + s.held);
        }

        const int onsets = s.notes / s.perOnset;
        int busiest = 0;

        for (int o = 0; o < onsets; ++o)
        {
            rig.play (s.spacing);
            busiest = std::max (busiest, rig.soundingVoices());
        }

        EXPECT_EQ (busiest, ZarnSynthesiser::numVoices) << s.name;

        std::map<int, double> alone;

        for (int n = 0; n < s.notes; ++n)
        {
            const int note = s.noteOf (n);

            if (alone.count (note) == 0)
            {
                SynthRig single;
                makePureSine (single);
                single.synth.setAmpRelease (s.releaseMs);
                single.noteOn (note);
                single.noteOff (note, s.held);
                single.play (s.spacing);
                alone[note] = levelAt (single.left, static_cast<size_t> (s.measureFrom), static_cast<size_t> (s.spacing),
                                       noteHz (note), 44100.0);
            }

            const auto onset = static_cast<size_t> ((n / s.perOnset) * s.spacing);
            const double level = levelAt (rig.left, onset + static_cast<size_t> (s.measureFrom), onset + static_cast<size_t> (s.spacing),
                                          noteHz (note), 44100.0);
            EXPECT_NEAR (level, alone[note], 0.1 * alone[note]) << s.name << ", note " << n << " (" << note << ")";
        }
    }
}
