#pragma once

/// Starts a small scene with one of everything that the driver must cope with: a walker, a wall before his
/// goal, a zone to keep out of, a free and a covered button, and a ragdoll to drop.
void StartYard();
