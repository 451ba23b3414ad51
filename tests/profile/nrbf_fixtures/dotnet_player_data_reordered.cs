// Writes dotnet_shuffled_extra_missing.bin with the .NET binary serialiser: a
// PlayerData from another assembly whose members stand in another order, lack
// bestScore and car_57_CurrentColor, and include extra members of every primitive
// type and of type string.
//   mcs -out:SaveLab.exe dotnet_player_data_reordered.cs && mono SaveLab.exe OUTDIR
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class PlayerData {
    public int settings_qualityLevel;
    public float preferred_musicVolume;
    public float preferred_effectVolume;
    public int preferred_controlType;
    public int preferred_gearType;
    public int preferred_unit;
    public bool car_57_Upgrade_Nos;
    public bool car_57_Upgrade_Turbo;
    public int car_57_Upgrade_Fuel;
    public int car_57_Upgrade_Handling;
    public int car_57_Upgrade_Acceleration;
    public int car_57_Upgrade_Speed;
    public bool car_46_Upgrade_Nos;
    public bool car_46_Upgrade_Turbo;
    public int car_46_Upgrade_Fuel;
    public int car_46_Upgrade_Handling;
    public int car_46_Upgrade_Acceleration;
    public int car_46_Upgrade_Speed;
    public bool car_29_Upgrade_Nos;
    public bool car_29_Upgrade_Turbo;
    public int car_29_Upgrade_Fuel;
    public int car_29_Upgrade_Handling;
    public int car_29_Upgrade_Acceleration;
    public int car_29_Upgrade_Speed;
    public bool car_23_Upgrade_Nos;
    public bool car_23_Upgrade_Turbo;
    public int car_23_Upgrade_Fuel;
    public int car_23_Upgrade_Handling;
    public int car_23_Upgrade_Acceleration;
    public int car_23_Upgrade_Speed;
    public bool car_21_Upgrade_Nos;
    public bool car_21_Upgrade_Turbo;
    public int car_21_Upgrade_Fuel;
    public int car_21_Upgrade_Handling;
    public int car_21_Upgrade_Acceleration;
    public int car_21_Upgrade_Speed;
    public bool car_11_Upgrade_Nos;
    public bool car_11_Upgrade_Turbo;
    public int car_11_Upgrade_Fuel;
    public int car_11_Upgrade_Handling;
    public long extraLong = -1234567890123L;
    public string extraString = "red";
    public double extraDouble = 3.5;
    public char extraChar = '\u015f';
    public char extraChar3 = '\u20ac';
    public char extraCharA = 'A';
    public decimal extraDecimal = 12.345m;
    public DateTime extraDate = new DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind.Utc);
    public TimeSpan extraSpan = TimeSpan.FromMinutes(90);
    public byte extraByte = 200;
    public sbyte extraSByte = -5;
    public short extraShort = -300;
    public ushort extraUShort = 60000;
    public uint extraUInt = 4000000000;
    public ulong extraULong = 18000000000000000000UL;
    public float extraSingle = 1.5f;
    public bool extraBool = true;
    public string extraNull = null;
    public int car_11_Upgrade_Acceleration;
    public int car_11_Upgrade_Speed;
    public bool car_10_Upgrade_Nos;
    public bool car_10_Upgrade_Turbo;
    public int car_10_Upgrade_Fuel;
    public int car_10_Upgrade_Handling;
    public int car_10_Upgrade_Acceleration;
    public int car_10_Upgrade_Speed;
    public bool car_9_Upgrade_Nos;
    public bool car_9_Upgrade_Turbo;
    public int car_9_Upgrade_Fuel;
    public int car_9_Upgrade_Handling;
    public int car_9_Upgrade_Acceleration;
    public int car_9_Upgrade_Speed;
    public bool car_8_Upgrade_Nos;
    public bool car_8_Upgrade_Turbo;
    public int car_8_Upgrade_Fuel;
    public int car_8_Upgrade_Handling;
    public int car_8_Upgrade_Acceleration;
    public int car_8_Upgrade_Speed;
    public bool car_4_Upgrade_Nos;
    public bool car_4_Upgrade_Turbo;
    public int car_4_Upgrade_Fuel;
    public int car_4_Upgrade_Handling;
    public int car_4_Upgrade_Acceleration;
    public int car_4_Upgrade_Speed;
    public bool car_1_Upgrade_Nos;
    public bool car_1_Upgrade_Turbo;
    public int car_1_Upgrade_Fuel;
    public int car_1_Upgrade_Handling;
    public int car_1_Upgrade_Acceleration;
    public int car_1_Upgrade_Speed;
    public string car_46_CurrentColor;
    public string car_29_CurrentColor;
    public string car_23_CurrentColor;
    public string car_21_CurrentColor;
    public string car_11_CurrentColor;
    public string car_10_CurrentColor;
    public string car_9_CurrentColor;
    public string car_8_CurrentColor;
    public string car_4_CurrentColor;
    public string car_1_CurrentColor;
    public bool car_57_owned;
    public bool car_46_owned;
    public bool car_29_owned;
    public bool car_23_owned;
    public bool car_21_owned;
    public bool car_11_owned;
    public bool car_10_owned;
    public bool car_9_owned;
    public bool car_8_owned;
    public bool car_4_owned;
    public bool car_1_owned;
    public int currentCar;
    public int money;
}

public static class Gen {
    public static void Main(string[] args) {
        var d = new PlayerData();
        d.money = 123456; d.currentCar = 3; d.car_9_owned = true;
        d.car_1_CurrentColor = "red"; d.car_4_CurrentColor = "chrome"; d.car_8_CurrentColor = "red";
        d.car_9_Upgrade_Speed = 230; d.car_1_Upgrade_Turbo = true;
        d.preferred_unit = 1; d.preferred_effectVolume = -80f; d.preferred_musicVolume = 0.25f; d.settings_qualityLevel = 0;
        using (var fs = new FileStream(args[0] + "/dotnet_shuffled_extra_missing.bin", FileMode.Create)) new BinaryFormatter().Serialize(fs, d);
    }
}
