// SPDX-License-Identifier: GPL-2.0-or-later
// Runs in the AudioWorklet beside FluidSynth and js-synthesizer. The player
// must not reset the synthesizer when a looped tune starts over, or the echo
// of its last notes would be cut off at every pass (the desktop player sets
// the same). Called once, before the first tune is loaded.
'use strict';

AudioWorkletGlobalScope.corvaletKeepStateAtLoop = (synth) => {
  const fluid = AudioWorkletGlobalScope.wasmModule;
  const settings = fluid._fluid_synth_get_settings(synth.getRawSynthesizer());
  const setInt = fluid.cwrap('fluid_settings_setint', 'number', ['number', 'string', 'number']);
  if (setInt(settings, 'player.reset-synth', 0) !== 0) {
    throw new Error('the synthesizer has no player.reset-synth setting');
  }
};
