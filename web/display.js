// SPDX-License-Identifier: GPL-2.0-or-later
// The picture on the page. The program's 640 x 480 frames go into a canvas
// of their own; the canvas on the page shows it as large as the room for it
// allows, counted in device pixels: a whole multiple when that fills the
// room well, else the largest 4:3 frame, drawn sharp (every pixel a block of
// the same whole size, then smoothed to the final size once). The desktop
// window follows the same rule.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletDisplay {
  static WIDTH = 640;
  static HEIGHT = 480;

  // Where the picture goes in a room of width x height device pixels, and
  // by which whole multiple it is drawn before the last, smooth step:
  // {x, y, width, height, prescale}. mode is 'auto', 'whole' or 'sharp'.
  static fit(roomWidth, roomHeight, mode) {
    const W = CorvaletDisplay.WIDTH;
    const H = CorvaletDisplay.HEIGHT;
    const room = { width: Math.max(1, Math.floor(roomWidth)), height: Math.max(1, Math.floor(roomHeight)) };
    const whole = Math.min(Math.floor(room.width / W), Math.floor(room.height / H));
    // The limiting side is the one the picture meets first as it grows.
    const widthLimits = room.width * H <= room.height * W;
    const fills = widthLimits ? whole * W * 10 >= room.width * 9 : whole * H * 10 >= room.height * 9;
    let frame;
    if (whole >= 1 && (mode === 'whole' || (mode !== 'sharp' && fills))) {
      frame = { width: W * whole, height: H * whole, prescale: whole };
    } else {
      const width = widthLimits ? room.width : Math.max(1, Math.floor((room.height * W) / H));
      const height = widthLimits ? Math.max(1, Math.floor((room.width * H) / W)) : room.height;
      frame = { width, height, prescale: Math.max(1, Math.ceil(width / W)) };
    }
    return {
      x: Math.floor((room.width - frame.width) / 2),
      y: Math.floor((room.height - frame.height) / 2),
      ...frame,
    };
  }

  // room: the element the picture is centred in; canvas: the one shown.
  constructor(room, canvas, mode) {
    this.room = room;
    this.canvas = canvas;
    this.mode = mode;
    this.source = document.createElement('canvas');
    this.source.width = CorvaletDisplay.WIDTH;
    this.source.height = CorvaletDisplay.HEIGHT;
    this.sourceContext = this.source.getContext('2d', { alpha: false });
    this.shown = canvas.getContext('2d', { alpha: false });
    this.frame = null; // the last fit, in device pixels of the room
  }

  show(rgba) {
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    this.sourceContext.putImageData(
      new ImageData(pixels, CorvaletDisplay.WIDTH, CorvaletDisplay.HEIGHT),
      0,
      0,
    );
    this.paint();
  }

  clear() {
    this.sourceContext.fillStyle = '#000';
    this.sourceContext.fillRect(0, 0, CorvaletDisplay.WIDTH, CorvaletDisplay.HEIGHT);
    this.paint();
  }

  // The frame's pixels as the program drew them, 640 x 480 RGBA.
  pixels() {
    return this.sourceContext.getImageData(0, 0, CorvaletDisplay.WIDTH, CorvaletDisplay.HEIGHT).data;
  }

  // Sizes the canvas for the room as it is now.
  layout() {
    const ratio = window.devicePixelRatio || 1;
    const box = this.room.getBoundingClientRect();
    // A hair over, so that a size the browser rounds in CSS pixels is not
    // taken as one device pixel less.
    const frame = CorvaletDisplay.fit(box.width * ratio + 0.01, box.height * ratio + 0.01, this.mode);
    this.frame = frame;
    const sharp = frame.width !== CorvaletDisplay.WIDTH * frame.prescale;
    // A whole multiple needs no larger canvas: the browser's nearest
    // neighbour scaling of 640 x 480 gives the same pixels.
    const scale = sharp ? frame.prescale : 1;
    if (this.canvas.width !== CorvaletDisplay.WIDTH * scale) {
      this.canvas.width = CorvaletDisplay.WIDTH * scale;
      this.canvas.height = CorvaletDisplay.HEIGHT * scale;
    }
    this.canvas.classList.toggle('sharp', sharp);
    const style = this.canvas.style;
    style.left = frame.x / ratio + 'px';
    style.top = frame.y / ratio + 'px';
    style.width = frame.width / ratio + 'px';
    style.height = frame.height / ratio + 'px';
    this.paint();
  }

  paint() {
    this.shown.imageSmoothingEnabled = false;
    this.shown.drawImage(this.source, 0, 0, this.canvas.width, this.canvas.height);
  }

  // The screen pixel under a point of the page; a point beside the picture
  // counts as the nearest edge of the screen.
  pixelAt(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor(((clientX - box.left) * CorvaletDisplay.WIDTH) / box.width);
    const y = Math.floor(((clientY - box.top) * CorvaletDisplay.HEIGHT) / box.height);
    return {
      x: Math.min(Math.max(x, 0), CorvaletDisplay.WIDTH - 1),
      y: Math.min(Math.max(y, 0), CorvaletDisplay.HEIGHT - 1),
    };
  }

  contains(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    return clientX >= box.left && clientX < box.right && clientY >= box.top && clientY < box.bottom;
  }
}
