// Answers the WebGL state questions that the game's widget layer asks every frame (it
// keeps the scissor box, the blending and the active texture unit aside while it draws
// and puts them back after) from a copy kept here. The browser would ask its GPU
// process, which answers only once it has done all the drawing sent before: the game's
// next frame would wait for the last picture instead of being worked out beside it.
'use strict';
function fuelrunKeepGlState(canvas) {
  const getContext = canvas.getContext;
  canvas.getContext = function (type, attributes) {
    const gl = getContext.call(canvas, type, attributes);
    if (gl && type === 'webgl2' && !gl.fuelrunKeptState) keepState(gl, canvas);
    return gl;
  };

  function keepState(gl, canvas) {
    gl.fuelrunKeptState = true;
    const ask = gl.getParameter.bind(gl);
    const kept = new Map();
    const names = [gl.SCISSOR_BOX, gl.ACTIVE_TEXTURE, gl.BLEND_SRC_RGB, gl.BLEND_DST_RGB, gl.BLEND_SRC_ALPHA,
                   gl.BLEND_DST_ALPHA, gl.BLEND_EQUATION_RGB, gl.BLEND_EQUATION_ALPHA];
    let units = 0;
    const askAll = () => {
      for (const name of names) kept.set(name, ask(name));
      units = ask(gl.MAX_COMBINED_TEXTURE_IMAGE_UNITS);
    };
    askAll();
    canvas.addEventListener('webglcontextrestored', askAll);  // a new context starts from the defaults

    // What WebGL refuses (with an error) leaves its state as it was, and so the copy.
    const factors = new Set([gl.ZERO, gl.ONE, gl.SRC_COLOR, gl.ONE_MINUS_SRC_COLOR, gl.DST_COLOR,
      gl.ONE_MINUS_DST_COLOR, gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.DST_ALPHA, gl.ONE_MINUS_DST_ALPHA,
      gl.CONSTANT_COLOR, gl.ONE_MINUS_CONSTANT_COLOR, gl.CONSTANT_ALPHA, gl.ONE_MINUS_CONSTANT_ALPHA,
      gl.SRC_ALPHA_SATURATE]);
    const equations = new Set([gl.FUNC_ADD, gl.FUNC_SUBTRACT, gl.FUNC_REVERSE_SUBTRACT, gl.MIN, gl.MAX]);
    const blending = (srcRgb, dstRgb, srcAlpha, dstAlpha) => {
      if (![srcRgb, dstRgb, srcAlpha, dstAlpha].every((f) => factors.has(f))) return;
      kept.set(gl.BLEND_SRC_RGB, srcRgb).set(gl.BLEND_DST_RGB, dstRgb);
      kept.set(gl.BLEND_SRC_ALPHA, srcAlpha).set(gl.BLEND_DST_ALPHA, dstAlpha);
    };
    const equation = (rgb, alpha) => {
      if (equations.has(rgb) && equations.has(alpha))
        kept.set(gl.BLEND_EQUATION_RGB, rgb).set(gl.BLEND_EQUATION_ALPHA, alpha);
    };
    const after = (name, keep) => {
      const call = gl[name].bind(gl);
      gl[name] = function (...args) {
        call(...args);
        keep(...args);
      };
    };
    after('scissor', (x, y, w, h) => {
      if (w >= 0 && h >= 0) kept.set(gl.SCISSOR_BOX, new Int32Array([x, y, w, h]));
    });
    after('activeTexture', (unit) => {
      if (unit >= gl.TEXTURE0 && unit < gl.TEXTURE0 + units) kept.set(gl.ACTIVE_TEXTURE, unit);
    });
    after('blendFunc', (src, dst) => blending(src, dst, src, dst));
    after('blendFuncSeparate', blending);
    after('blendEquation', (mode) => equation(mode, mode));
    after('blendEquationSeparate', equation);
    gl.getParameter = function (name) {
      if (!kept.has(name)) return ask(name);
      const value = kept.get(name);
      return value instanceof Int32Array ? new Int32Array(value) : value;  // the caller's own, as WebGL's
    };
  }
}
