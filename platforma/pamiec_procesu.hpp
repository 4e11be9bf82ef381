// How the process keeps the memory one draw frees for the next.
#pragma once

namespace ligomat {

// A draw's reports need a few buffers of megabytes. glibc would map each anew and hand it back to
// the kernel when freed, so every press paid a page fault for every page again, which on a virtual
// machine was most of a large press. Called once at start, before the first draw.
void ZachowajPamiecMiedzyLosowaniami();

}  // namespace ligomat
