// Writes dotnet_first_start.bin and dotnet_painted.bin with the .NET binary
// serialiser, so the tests can check our reader against files the standard
// serialiser made (and our writer against its bytes). The assembly must be called
// Assembly-CSharp, the library name the game's saves carry:
//   mcs -out:Assembly-CSharp.exe dotnet_player_data.cs && mono Assembly-CSharp.exe OUTDIR
// (Debian's mono-mcs and mono-runtime; the files were made with Mono 6.8.)
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class PlayerData {
    public int money;
    public int currentCar;
    public int bestScore;
    public bool car_1_owned;
    public bool car_4_owned;
    public bool car_8_owned;
    public bool car_9_owned;
    public bool car_10_owned;
    public bool car_11_owned;
    public bool car_21_owned;
    public bool car_23_owned;
    public bool car_29_owned;
    public bool car_46_owned;
    public bool car_57_owned;
    public string car_1_CurrentColor;
    public string car_4_CurrentColor;
    public string car_8_CurrentColor;
    public string car_9_CurrentColor;
    public string car_10_CurrentColor;
    public string car_11_CurrentColor;
    public string car_21_CurrentColor;
    public string car_23_CurrentColor;
    public string car_29_CurrentColor;
    public string car_46_CurrentColor;
    public string car_57_CurrentColor;
    public int car_1_Upgrade_Speed;
    public int car_1_Upgrade_Acceleration;
    public int car_1_Upgrade_Handling;
    public int car_1_Upgrade_Fuel;
    public bool car_1_Upgrade_Turbo;
    public bool car_1_Upgrade_Nos;
    public int car_4_Upgrade_Speed;
    public int car_4_Upgrade_Acceleration;
    public int car_4_Upgrade_Handling;
    public int car_4_Upgrade_Fuel;
    public bool car_4_Upgrade_Turbo;
    public bool car_4_Upgrade_Nos;
    public int car_8_Upgrade_Speed;
    public int car_8_Upgrade_Acceleration;
    public int car_8_Upgrade_Handling;
    public int car_8_Upgrade_Fuel;
    public bool car_8_Upgrade_Turbo;
    public bool car_8_Upgrade_Nos;
    public int car_9_Upgrade_Speed;
    public int car_9_Upgrade_Acceleration;
    public int car_9_Upgrade_Handling;
    public int car_9_Upgrade_Fuel;
    public bool car_9_Upgrade_Turbo;
    public bool car_9_Upgrade_Nos;
    public int car_10_Upgrade_Speed;
    public int car_10_Upgrade_Acceleration;
    public int car_10_Upgrade_Handling;
    public int car_10_Upgrade_Fuel;
    public bool car_10_Upgrade_Turbo;
    public bool car_10_Upgrade_Nos;
    public int car_11_Upgrade_Speed;
    public int car_11_Upgrade_Acceleration;
    public int car_11_Upgrade_Handling;
    public int car_11_Upgrade_Fuel;
    public bool car_11_Upgrade_Turbo;
    public bool car_11_Upgrade_Nos;
    public int car_21_Upgrade_Speed;
    public int car_21_Upgrade_Acceleration;
    public int car_21_Upgrade_Handling;
    public int car_21_Upgrade_Fuel;
    public bool car_21_Upgrade_Turbo;
    public bool car_21_Upgrade_Nos;
    public int car_23_Upgrade_Speed;
    public int car_23_Upgrade_Acceleration;
    public int car_23_Upgrade_Handling;
    public int car_23_Upgrade_Fuel;
    public bool car_23_Upgrade_Turbo;
    public bool car_23_Upgrade_Nos;
    public int car_29_Upgrade_Speed;
    public int car_29_Upgrade_Acceleration;
    public int car_29_Upgrade_Handling;
    public int car_29_Upgrade_Fuel;
    public bool car_29_Upgrade_Turbo;
    public bool car_29_Upgrade_Nos;
    public int car_46_Upgrade_Speed;
    public int car_46_Upgrade_Acceleration;
    public int car_46_Upgrade_Handling;
    public int car_46_Upgrade_Fuel;
    public bool car_46_Upgrade_Turbo;
    public bool car_46_Upgrade_Nos;
    public int car_57_Upgrade_Speed;
    public int car_57_Upgrade_Acceleration;
    public int car_57_Upgrade_Handling;
    public int car_57_Upgrade_Fuel;
    public bool car_57_Upgrade_Turbo;
    public bool car_57_Upgrade_Nos;
    public int preferred_unit;
    public int preferred_gearType;
    public int preferred_controlType;
    public float preferred_effectVolume;
    public float preferred_musicVolume;
    public int settings_qualityLevel;
}

public static class Gen {

    static PlayerData FirstStart() {
        var d = new PlayerData();
        d.money = 5000; d.car_1_owned = true;
        d.car_1_CurrentColor = d.car_4_CurrentColor = d.car_8_CurrentColor = d.car_9_CurrentColor =
        d.car_10_CurrentColor = d.car_11_CurrentColor = d.car_21_CurrentColor = d.car_23_CurrentColor =
        d.car_29_CurrentColor = d.car_46_CurrentColor = d.car_57_CurrentColor = "green";
        d.car_1_Upgrade_Speed=160; d.car_1_Upgrade_Acceleration=1800; d.car_1_Upgrade_Handling=2000; d.car_1_Upgrade_Fuel=90;
        d.car_4_Upgrade_Speed=225; d.car_4_Upgrade_Acceleration=2600; d.car_4_Upgrade_Handling=2700; d.car_4_Upgrade_Fuel=230;
        d.car_8_Upgrade_Speed=160; d.car_8_Upgrade_Acceleration=2100; d.car_8_Upgrade_Handling=2100; d.car_8_Upgrade_Fuel=110;
        d.car_9_Upgrade_Speed=220; d.car_9_Upgrade_Acceleration=2500; d.car_9_Upgrade_Handling=2600; d.car_9_Upgrade_Fuel=180;
        d.car_10_Upgrade_Speed=210; d.car_10_Upgrade_Acceleration=2400; d.car_10_Upgrade_Handling=2400; d.car_10_Upgrade_Fuel=170;
        d.car_11_Upgrade_Speed=270; d.car_11_Upgrade_Acceleration=2900; d.car_11_Upgrade_Handling=3000; d.car_11_Upgrade_Fuel=280;
        d.car_21_Upgrade_Speed=170; d.car_21_Upgrade_Acceleration=2200; d.car_21_Upgrade_Handling=2150; d.car_21_Upgrade_Fuel=130;
        d.car_23_Upgrade_Speed=180; d.car_23_Upgrade_Acceleration=2200; d.car_23_Upgrade_Handling=2300; d.car_23_Upgrade_Fuel=140;
        d.car_29_Upgrade_Speed=250; d.car_29_Upgrade_Acceleration=2800; d.car_29_Upgrade_Handling=2900; d.car_29_Upgrade_Fuel=270;
        d.car_46_Upgrade_Speed=185; d.car_46_Upgrade_Acceleration=2250; d.car_46_Upgrade_Handling=2400; d.car_46_Upgrade_Fuel=170;
        d.car_57_Upgrade_Speed=240; d.car_57_Upgrade_Acceleration=2700; d.car_57_Upgrade_Handling=2800; d.car_57_Upgrade_Fuel=240;
        d.preferred_controlType = 1; d.preferred_effectVolume = -20f; d.preferred_musicVolume = -10f; d.settings_qualityLevel = 1;
        return d;
    }

    static void Save(object o, string path) {
        using (var fs = new FileStream(path, FileMode.Create)) new BinaryFormatter().Serialize(fs, o);
    }
    public static void Main(string[] args) {
        Save(FirstStart(), args[0] + "/dotnet_first_start.bin");
        var d = FirstStart();
        d.money = int.MinValue; d.currentCar = 7; d.bestScore = int.MaxValue;
        d.car_4_owned = true; d.car_57_owned = true; d.car_57_Upgrade_Turbo = true; d.car_1_Upgrade_Nos = true;
        d.car_1_CurrentColor = "green";
        d.car_4_CurrentColor = "red";
        d.car_8_CurrentColor = "green";
        d.car_9_CurrentColor = "blue";
        d.car_10_CurrentColor = null;
        d.car_11_CurrentColor = new string("green".ToCharArray());
        d.car_21_CurrentColor = "\u00e7ok g\u00fczel \U0001F697";
        d.car_23_CurrentColor = "";
        d.car_29_CurrentColor = d.car_21_CurrentColor;
        d.car_46_CurrentColor = null;
        d.car_57_CurrentColor = new string('x', 200);
        d.car_29_Upgrade_Fuel = -1;
        d.preferred_effectVolume = -0.0f; d.preferred_musicVolume = float.NaN; d.settings_qualityLevel = 2;
        Save(d, args[0] + "/dotnet_painted.bin");
    }
}
