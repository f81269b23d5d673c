/*
 * Checks each waveform, copies it into a fixed ring and then passes it to the sink if there is
 * one. The ring, its counters and the sink are shared by the whole process; a refused waveform
 * changes none of them.
 */
#include "platform/Haptics.h"

#include "platform/Log.h"

#include <utility>

namespace {
std::array<Haptics::Waveform, Haptics::kRecordCapacity> s_ring; // preallocated: playing copies into a slot
size_t s_next = 0;                                              // ring slot written next
size_t s_size = 0;                                              // waveforms in the ring
uint64_t s_played = 0;
Haptics::Sink s_sink;

// Why the device would refuse the waveform, or null when it is playable.
const char* Refusal(std::span<const long> timings, std::span<const int> amplitudes, int repeat) {
    if (timings.size() != amplitudes.size()) return "timings and amplitudes differ in length";
    // With three segments, -1 to 2 is accepted and 3 is refused.
    if (repeat < -1 || repeat >= static_cast<long>(timings.size()))
        return "repeat index outside the waveform";
    for (size_t i = 0; i < timings.size(); ++i) {
        if (timings[i] < 0) return "negative segment duration";
        if (amplitudes[i] < 0 || amplitudes[i] > 255) return "amplitude outside 0..255";
    }
    return nullptr;
}
} // namespace

void Haptics::PlayWaveform(std::span<const long> timings, std::span<const int> amplitudes, int repeat) {
    if (timings.empty() && amplitudes.empty()) return;
    if (const char* reason = Refusal(timings, amplitudes, repeat)) {
        Log::Warning("Haptics", std::string("waveform not played: ") + reason);
        return;
    }
    Waveform& slot = s_ring[s_next];
    // Holds the full count even when fewer segments are copied; Kept() limits what readers see,
    // which also hides leftovers from the slot's earlier use.
    slot.segmentCount = timings.size();
    slot.repeat = repeat;
    for (size_t i = 0; i < timings.size() && i < kMaxRecordedSegments; ++i) {
        slot.timings[i] = timings[i];
        slot.amplitudes[i] = amplitudes[i];
    }
    s_next = (s_next + 1) % kRecordCapacity;
    if (s_size < kRecordCapacity) ++s_size;
    ++s_played;
    // The sink gets the caller's full spans, not the shortened record.
    if (s_sink) s_sink(timings, amplitudes, repeat);
}

Haptics::Sink Haptics::SetSink(Sink sink) {
    return std::exchange(s_sink, std::move(sink));
}

std::vector<Haptics::Waveform> Haptics::Recorded() {
    std::vector<Waveform> out;
    out.reserve(s_size);
    // Adding the capacity first keeps the unsigned subtraction from wrapping. With next 5 and size
    // 5 the oldest is slot 0; in a full ring it is the slot written next.
    size_t oldest = (s_next + kRecordCapacity - s_size) % kRecordCapacity;
    for (size_t i = 0; i < s_size; ++i) out.push_back(s_ring[(oldest + i) % kRecordCapacity]);
    return out;
}

uint64_t Haptics::PlayedCount() {
    return s_played;
}

void Haptics::ClearRecorded() {
    s_next = 0;
    s_size = 0;
    s_played = 0;
}
