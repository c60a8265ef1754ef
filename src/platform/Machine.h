#pragma once
// Probes of the machine that the start-up checks and a few windows read. On this
// platform several of them are fixed answers: there is no video memory apart from
// system memory, no display-mode switch and no operating-system version.
#include <cstdint>
#include <string>
#include <vector>

// Total physical memory in bytes (0 when it cannot be read).
uint64_t PhysicalMemoryBytes();

// The memory still to be had in bytes: free physical memory plus free swap (0 when it
// cannot be read). The address space of a 64-bit process never runs short, so only
// the machine's memory counts. Tests install their own probe (null: the system's).
uint64_t AvailableMemoryBytes();
using TMemoryProbe = uint64_t (*)();
void SetAvailableMemoryProbe(TMemoryProbe Probe);

// Free video memory in bytes: surfaces live in system memory, so this is a configured
// constant of 64 MiB; the environment variable WB_VIDEO_MEMORY_KB (a decimal number of
// KB) overrides it so that tests can pick each class.
uint64_t FreeVideoMemoryBytes();

// True when the processor offers MMX. Every x86-64 processor does; on 32-bit x86 the
// processor identification is asked. Elsewhere true: the row routines here are plain
// C++ and need no MMX.
bool CpuHasMmx();

// The operating-system class the start-up code checks; 0 here ("none of the listed versions").
uint8_t PlatformOsKind();

// The machine's own IPv4 addresses as dotted texts, interfaces that are up in the
// order the system lists them. Loopback addresses are left out unless there is no
// other address, so the list is empty only without any IPv4 address at all.
std::vector<std::string> GetLocalIPv4Addresses();

// Bits per pixel of the display: always 16 (RGB565), there is no mode switch.
int DisplayBitDepth();
