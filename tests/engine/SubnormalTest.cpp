// Held notes whose amplitude has decayed to nothing: their ladders, bands and delay lines are fed
// silence and die away, which without care leaves them computing with subnormal numbers.
#include "SynthRig.h"
#include "bench/EveryStageWorking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace
{
bool subnormal (float x)
{
    return std::fpclassify (x) == FP_SUBNORMAL;
}

int subnormalsIn (const float* values, int count)
{
    int n = 0;

    for (int i = 0; i < count; ++i)
        n += subnormal (values[i]) ? 1 : 0;

    return n;
}
} // namespace

// With the equaliser on, the ladder's state circles among subnormal values and the bands' state
// dies away through them; with it off, the ladder's output reaches the delay lines and the output
// itself. Nothing of it may be subnormal, in the lanes and on each voice's own path alike.
TEST (EngineSubnormals, DecayedNotesLeaveNoSubnormalStateOrOutput)
{
    struct Case
    {
        const char* name;
        bool inLanes;
        bool eqOn;
    };

    const Case cases[] = {
        { "in lanes, equaliser on", true, true },
        { "in lanes, equaliser off", true, false },
        { "each voice on its own, equaliser on", false, true },
        { "each voice on its own, equaliser off", false, false },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;

        if (! c.inLanes)
            rig.synth.setRendering (ZarnSynthesiser::Rendering::perVoice);

        setEveryStageWorking (rig.synth);
        rig.synth.setAmpSustain (0.0);
        rig.synth.setEqOn (c.eqOn);

        for (int n = 0; n < ZarnSynthesiser::numVoices; ++n)
            rig.noteOn (36 + 2 * n, 0.8f);

        rig.play (2 * 44100);
        ASSERT_EQ (rig.soundingVoices(), ZarnSynthesiser::numVoices) << c.name;

        EXPECT_EQ (subnormalsIn (rig.left.data(), static_cast<int> (rig.left.size())), 0) << c.name;
        EXPECT_EQ (subnormalsIn (rig.right.data(), static_cast<int> (rig.right.size())), 0) << c.name;

        for (int v = 0; v < ZarnSynthesiser::numVoices; ++v)
        {
            auto& voice = rig.voice (v);
            const auto& f = voice.filter;
            int state = 0;

            for (float x : { f.y1, f.y2, f.y3, f.y4, f.oldx, f.oldy1, f.oldy2, f.oldy3 })
                state += subnormal (x) ? 1 : 0;

            for (const auto& band : voice.eq)
                for (float x : { band.x1, band.x2, band.y1, band.y2 })
                    state += subnormal (x) ? 1 : 0;

            for (const auto* line : { &voice.delayL, &voice.delayR })
                state += subnormalsIn (line->buffer, line->bufferSize());

            ASSERT_EQ (state, 0) << c.name << ", voice " << v;
        }
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The host's thread keeps its own floating-point mode across a block, down to the exception flags
// that the block raises: here rounding toward zero, with no flag raised.
TEST (EngineSubnormals, TheCallersFloatingPointModeIsTheSameAfterABlock)
{
    SynthRig rig;
    setEveryStageWorking (rig.synth);
    rig.noteOn (60);
    rig.play (1000);

    const unsigned int before = _mm_getcsr();
    const unsigned int callers = (before & ~(_MM_ROUND_MASK | _MM_EXCEPT_MASK)) | _MM_ROUND_TOWARD_ZERO;
    ASSERT_EQ (callers & (_MM_FLUSH_ZERO_MASK | 0x40u), 0u); // neither flush-to-zero nor denormals-are-zero

    _mm_setcsr (callers);
    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    rig.synth.renderNextBlock (buffer, {}, 0, 256);
    const unsigned int after = _mm_getcsr();
    _mm_setcsr (before);

    EXPECT_EQ (after, callers);
    EXPECT_GT (buffer.getMagnitude (0, 0, 256), 0.0f);
}
#endif
