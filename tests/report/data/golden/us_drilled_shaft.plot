    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  127            1.0000000E+02  1.0868650E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  2.3544965E+02  3.7671944E+08  6.2500000E-07                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  4.7089519E+02  3.7671615E+08  1.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  7.0618827E+02  3.7663374E+08  1.8750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  9.4088391E+02  3.7635356E+08  2.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  1.1747972E+03  3.7593512E+08  3.1250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.4078753E+03  3.7543342E+08  3.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.6400993E+03  3.7487985E+08  4.3750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.8714610E+03  3.7429221E+08  5.0000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  2.1019564E+03  3.7368113E+08  5.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  2.3315833E+03  3.7305332E+08  6.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  2.5603405E+03  3.7241317E+08  6.8750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.7882274E+03  3.7176365E+08  7.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  2.7882274E+03  3.4316645E+08  8.1250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.7882274E+03  3.1865456E+08  8.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  2.7882274E+03  2.9741092E+08  9.3750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  2.7882274E+03  2.7882274E+08  1.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  2.7882274E+03  2.6242140E+08  1.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  2.7882274E+03  2.4784243E+08  1.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  2.7882274E+03  2.3479809E+08  1.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  2.7882274E+03  2.2305819E+08  1.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  2.7882274E+03  2.1243637E+08  1.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  2.7882274E+03  2.0278017E+08  1.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  2.7882274E+03  1.9396364E+08  1.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  2.7882274E+03  1.8588182E+08  1.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  2.7882274E+03  1.7844655E+08  1.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  2.7882274E+03  1.7158322E+08  1.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  2.7882274E+03  1.6522829E+08  1.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.7882274E+03  1.5932728E+08  1.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.7882274E+03  1.5383323E+08  1.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.7882274E+03  1.4870546E+08  1.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.7882274E+03  1.4390851E+08  1.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.7882274E+03  1.3941137E+08  2.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.7882274E+03  1.3518678E+08  2.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.7882274E+03  1.3121070E+08  2.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.7882274E+03  1.2746182E+08  2.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.7882274E+03  1.2392122E+08  2.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7882274E+03  1.2057199E+08  2.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  2.7882274E+03  1.1739905E+08  2.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8021960E+03  1.1496189E+08  2.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9012901E+03  1.1322108E+08  2.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  2.9999801E+03  1.1162717E+08  2.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.0984905E+03  1.1016855E+08  2.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1968906E+03  1.0883032E+08  2.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2951448E+03  1.0759656E+08  3.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3930558E+03  1.0644881E+08  3.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4908583E+03  1.0538440E+08  3.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.5885520E+03  1.0439424E+08  3.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.6861362E+03  1.0347049E+08  3.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  3.7836105E+03  1.0260639E+08  3.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  3.8808017E+03  1.0179152E+08  3.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  3.9778774E+03  1.0102546E+08  3.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  4.0748446E+03  1.0030387E+08  4.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  4.1717029E+03  9.9622756E+07  4.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  4.2684517E+03  9.8978590E+07  4.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  4.3650905E+03  9.8368236E+07  4.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  4.4616187E+03  9.7788903E+07  4.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  4.5580359E+03  9.7238100E+07  4.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  4.6542417E+03  9.6711516E+07  4.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  4.7503359E+03  9.6209336E+07  4.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  4.8463198E+03  9.5729775E+07  5.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  4.9421929E+03  9.5271189E+07  5.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  5.0379546E+03  9.4832087E+07  5.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  5.1336044E+03  9.4411115E+07  5.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  5.2291417E+03  9.4007041E+07  5.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  5.3245659E+03  9.3618741E+07  5.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  5.4198765E+03  9.3245188E+07  5.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  5.5150730E+03  9.2885440E+07  5.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  5.6101547E+03  9.2538635E+07  6.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  5.7051211E+03  9.2203978E+07  6.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  5.7999716E+03  9.1880739E+07  6.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  5.8947056E+03  9.1568243E+07  6.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  5.9893225E+03  9.1265867E+07  6.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  6.0837828E+03  9.0972453E+07  6.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  6.1781254E+03  9.0688080E+07  6.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  6.2723508E+03  9.0412264E+07  6.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  6.3664582E+03  9.0144541E+07  7.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  6.4604471E+03  8.9884482E+07  7.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  6.5543168E+03  8.9631683E+07  7.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  6.6480667E+03  8.9385771E+07  7.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  7.0218547E+03  8.8464311E+07  7.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  7.3936715E+03  8.7628699E+07  8.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  7.7634723E+03  8.6864025E+07  8.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  8.1190608E+03  8.6029783E+07  9.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  8.4154021E+03  8.4683291E+07  9.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  8.6547575E+03  8.2919833E+07  1.0437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  8.8103909E+03  8.0552145E+07  1.0937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  8.9630553E+03  7.8365511E+07  1.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  9.1147780E+03  7.6354161E+07  1.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  9.2655414E+03  7.4496815E+07  1.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  9.4153271E+03  7.2775475E+07  1.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  9.5496789E+03  7.1067378E+07  1.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  9.6320374E+03  6.9108788E+07  1.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  9.6921083E+03  6.7131486E+07  1.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  9.7516583E+03  6.5283068E+07  1.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  9.8106780E+03  6.3550951E+07  1.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  9.8683836E+03  6.1919269E+07  1.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  9.9252298E+03  6.0381626E+07  1.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  9.9815542E+03  5.8931685E+07  1.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  1.0037348E+04  5.7561850E+07  1.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  1.0092600E+04  5.6265367E+07  1.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  1.0147302E+04  5.5036214E+07  1.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  1.0201186E+04  5.3867647E+07  1.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  1.0254064E+04  5.2754027E+07  1.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  1.0306395E+04  5.1693518E+07  1.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  1.0358168E+04  5.0682169E+07  2.0437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  1.0409372E+04  4.9716404E+07  2.0937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  1.0459995E+04  4.8792980E+07  2.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  1.0506890E+04  4.7894656E+07  2.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  1.0548817E+04  4.7014228E+07  2.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  1.0580401E+04  4.6127091E+07  2.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  1.0602235E+04  4.5236203E+07  2.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  1.0618651E+04  4.4359899E+07  2.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  1.0631165E+04  4.3503489E+07  2.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  1.0643461E+04  4.2680546E+07  2.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  1.0655541E+04  4.1889105E+07  2.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  1.0667248E+04  4.1126738E+07  2.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  1.0678716E+04  4.0392307E+07  2.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  1.0689998E+04  3.9684446E+07  2.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  1.0701058E+04  3.9001579E+07  2.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  1.0759546E+04  3.5349638E+07  3.0437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  1.0811112E+04  3.2332299E+07  3.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  1.0857649E+04  2.9798006E+07  3.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  1.0898887E+04  2.7635847E+07  3.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  1.0937479E+04  2.5773146E+07  4.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  1.0971755E+04  2.4146916E+07  4.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  1.1001307E+04  2.2712377E+07  4.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  1.1001307E+04  2.1387718E+07  5.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
    0                                                                                                   Line 6 : number of output p-y curves
    3  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  4.2172935E-01  0.0000000E+00  3.0000000E+04 -9.2473857E+01  3.7671944E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  4.0255680E-01  2.1552033E+05  2.9310030E+04 -9.9184420E+01  3.7671944E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  3.8341392E-01  4.2589598E+05  2.8572200E+04 -1.0576843E+02  3.7671650E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  3.6432964E-01  6.3078273E+05  2.7787501E+04 -1.1220343E+02  3.7665346E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  3.4533218E-01  8.2984417E+05  2.6957093E+04 -1.1846563E+02  3.7646633E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  3.2644899E-01  1.0227529E+06  2.6082310E+04 -1.2452969E+02  3.7618525E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  3.0770675E-01  1.2091920E+06  2.5164676E+04 -1.3036846E+02  3.7584887E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  2.8913128E-01  1.3888560E+06  2.4205920E+04 -1.3595268E+02  3.7546806E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  2.7074757E-01  1.5614531E+06  2.3207988E+04 -1.4125062E+02  3.7504879E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  2.5257968E-01  1.7267062E+06  2.2173067E+04 -1.4622753E+02  3.7464132E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  2.3465072E-01  1.8843550E+06  2.1103606E+04 -1.5084504E+02  3.7425417E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  2.1698278E-01  2.0341578E+06  2.0002346E+04 -1.5506033E+02  3.7384646E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.9959691E-01  2.1758942E+06  1.8872359E+04 -1.5882500E+02  3.7346450E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.8251306E-01  2.3093668E+06  1.7717088E+04 -1.6208362E+02  3.7310875E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.6575009E-01  2.4344049E+06  1.6540409E+04 -1.6477164E+02  3.7275072E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.4932567E-01  2.5508674E+06  1.5346706E+04 -1.6681256E+02  3.7243766E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  1.3325632E-01  2.6586468E+06  1.4140971E+04 -1.6811374E+02  3.7211943E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.1755734E-01  2.7576742E+06  1.1885376E+04 -4.5844061E+02  3.7184478E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  1.0224281E-01  2.8328976E+06  8.6610416E+03 -4.3720773E+02  1.1456482E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  8.8210161E-02  2.8853279E+06  5.6247175E+03 -4.0621563E+02  1.1349298E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  7.5495435E-02  2.9165683E+06  2.8426493E+03 -3.6658109E+02  1.1296754E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  6.4119102E-02  2.9286712E+06  3.7070153E+02 -3.2007108E+02  1.1276707E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  5.4089104E-02  2.9240470E+06 -1.8109223E+03 -2.8593553E+02  1.1284385E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  4.5402402E-02  2.9044656E+06 -3.8207117E+03 -2.7233931E+02  1.1317176E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  3.8046133E-02  2.8706331E+06 -5.7268803E+03 -2.5715196E+02  1.1374606E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.1998161E-02  2.8233389E+06 -7.5220430E+03 -2.4150434E+02  1.1458111E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  2.7227553E-02  2.7633975E+06 -9.2076906E+03 -2.2673111E+02  3.0446553E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  2.2927458E-02  2.6916553E+06 -1.0794909E+04 -2.1416292E+02  3.7202608E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  1.9002431E-02  2.6087733E+06 -1.2303885E+04 -2.0499720E+02  3.7226640E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  1.5440689E-02  2.5152280E+06 -1.3738140E+04 -1.9340676E+02  3.7253090E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.2228957E-02  2.4116215E+06 -1.5004958E+04 -1.5848728E+02  3.7281624E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  9.3525598E-03  2.2997654E+06 -1.6026411E+04 -1.2524948E+02  3.7313356E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  6.7956728E-03  2.1813845E+06 -1.6815505E+04 -9.3943381E+01  3.7344971E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  4.5415922E-03  2.0581032E+06 -1.7386783E+04 -6.4744938E+01  3.7378751E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  2.5729467E-03  1.9314371E+06 -1.7755914E+04 -3.7791441E+01  3.7411986E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.7193118E-04  1.8027850E+06 -1.7939424E+04 -1.3183599E+01  3.7445146E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -5.7950225E-04  1.6734246E+06 -1.7954440E+04  9.0124189E+00  3.7478590E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -1.7994693E-03  1.5445082E+06 -1.7818450E+04  2.8762717E+01  3.7508803E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -2.8059736E-03  1.4170616E+06 -1.7549078E+04  4.6062863E+01  3.7540879E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -3.6167967E-03  1.2919833E+06 -1.7163882E+04  6.0935791E+01  3.7566064E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -4.2493301E-03  1.1700460E+06 -1.6680171E+04  7.3428424E+01  3.7594229E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -4.7205218E-03  1.0518992E+06 -1.6114833E+04  8.3609882E+01  3.7613206E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -5.0467365E-03  9.3807215E+05 -1.5484193E+04  9.1567988E+01  3.7635628E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -5.2437395E-03  8.2897910E+05 -1.4803881E+04  9.7407706E+01  3.7646754E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -5.3265912E-03  7.2492425E+05 -1.4088721E+04  1.0124785E+02  3.7660496E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -5.3096564E-03  6.2610812E+05 -1.3352637E+04  1.0321972E+02  3.7665488E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -5.2065487E-03  5.3263427E+05 -1.2608574E+04  1.0346454E+02  3.7668754E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -5.0301395E-03  4.4451670E+05 -1.1868427E+04  1.0213195E+02  3.7671635E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -4.7925603E-03  3.6168753E+05 -1.1142989E+04  9.9378531E+01  3.7671715E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -4.5052093E-03  2.8400516E+05 -1.0441908E+04  9.5366271E+01  3.7671832E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -4.1787766E-03  2.1126268E+05 -9.7736474E+03  9.0261574E+01  3.7671944E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -3.8232721E-03  1.4319645E+05 -9.1454621E+03  8.4234331E+01  3.7671944E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -3.4480626E-03  7.9494953E+04 -8.5633724E+03  7.7457277E+01  3.7671944E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -3.0619138E-03  1.9807750E+04 -8.0321461E+03  7.0105578E+01  3.7671944E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -2.6730393E-03 -3.6245453E+04 -7.5552820E+03  6.2356660E+01  3.7671944E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -2.2891525E-03 -8.9065587E+04 -7.1349931E+03  5.4390263E+01  3.7671944E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.9175219E-03 -1.3906491E+05 -6.7721889E+03  4.6388690E+01  3.7671944E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.5650279E-03 -1.8665752E+05 -6.4664555E+03  3.8537247E+01  3.7671944E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -1.2382197E-03 -2.3224979E+05 -6.2160320E+03  3.1024832E+01  3.7671944E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -9.4337112E-04 -2.7623055E+05 -4.3709106E+03  4.8150888E+02  3.7671847E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -6.8653448E-04 -2.9524608E+05 -1.0927761E+03  4.2908405E+02  3.7671811E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -4.7032651E-04 -2.9201383E+05  1.5101611E+03  2.9395407E+02  3.7671817E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -2.9430242E-04 -2.7353898E+05  3.2305762E+03  1.8393901E+02  3.7671853E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -1.5591986E-04 -2.4552497E+05  4.2435763E+03  9.7449911E+01  3.7671918E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -5.1323775E-05 -2.1245578E+05  4.7098745E+03  3.2077359E+01  3.7671944E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.4036474E-05 -1.7772077E+05  4.7712709E+03 -1.5022796E+01  3.7671944E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  7.4940738E-05 -1.4376210E+05  4.5485722E+03 -4.6837961E+01  3.7671944E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.0606204E-04 -1.1222953E+05  4.1413160E+03 -6.6288774E+01  3.7671944E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  1.2173954E-04 -8.4131832E+04  3.6287624E+03 -7.6087212E+01  3.7671944E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  1.2583974E-04 -5.9977333E+04  3.0717090E+03 -7.8649838E+01  3.7671944E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  1.2168652E-04 -3.9899217E+04  2.5147750E+03 -7.6054074E+01  3.7671944E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  1.1204280E-04 -2.3763194E+04  1.9888840E+03 -7.0026752E+01  3.7671944E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  9.9129058E-05 -1.1257032E+04  1.5137473E+03 -6.1955662E+01  3.7671944E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  8.4666244E-05 -1.9624955E+03  1.1002079E+03 -5.2916403E+01  3.7671944E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  6.9933373E-05  4.5888813E+03  7.5235873E+02 -4.3708358E+01  3.7671944E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  5.5831973E-05  8.8743537E+03  4.6938671E+02 -3.4894983E+01  3.7671944E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  4.2951764E-05  1.1350748E+04  2.4712330E+02 -2.6844852E+01  3.7671944E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  3.1633521E-05  1.2435349E+04  7.9306411E+01 -1.9770950E+01  3.7671944E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  2.2026494E-05  1.2494853E+04 -4.1428622E+01 -1.3766559E+01  3.7671944E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.4138872E-05  1.1840526E+04 -1.2280069E+02 -8.8367949E+00  3.7671944E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  7.8806131E-06  1.0727937E+04 -1.7234454E+02 -4.9253832E+00  3.7671944E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  3.0986156E-06  9.3598691E+03 -1.9704780E+02 -1.9366347E+00  3.7671944E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02 -3.9537939E-07  7.8912768E+03 -2.0313008E+02  2.4711212E-01  3.7671944E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -2.8034633E-06  6.4353861E+03 -1.9593269E+02  1.7521646E+00  3.7671944E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -4.3259800E-06  5.0702391E+03 -1.7989144E+02  2.7037375E+00  3.7671944E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -5.1507860E-06  3.8451842E+03 -1.5856871E+02  3.2192412E+00  3.7671944E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -5.4464598E-06  2.7869617E+03 -1.3472491E+02  3.4040374E+00  3.7671944E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -5.3586226E-06  1.9051662E+03 -1.1041348E+02  3.3491391E+00  3.7671944E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -5.0086172E-06  1.1969639E+03 -8.7087187E+01  3.1303858E+00  3.7671944E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -4.4938988E-06  6.5102425E+02 -6.5706526E+01  2.8086868E+00  3.7671944E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -3.8895936E-06  2.5067799E+02 -4.6843668E+01  2.4309960E+00  3.7671944E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -3.2507928E-06 -2.3648880E+01 -3.0777798E+01  2.0317455E+00  3.7671944E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -2.6152464E-06 -1.9264974E+02 -1.7579210E+01  1.6345290E+00  3.7671944E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -2.0062102E-06 -2.7691397E+02 -7.1809329E+00  1.2538814E+00  3.7671944E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.4352800E-06 -2.9617317E+02  5.6241998E-01  8.9704998E-01  3.7671944E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -9.0510580E-07 -2.6892523E+02  5.8282880E+00  5.6569113E-01  3.7671944E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -4.1193819E-07 -2.1234816E+02  8.7916369E+00  2.5746137E-01  3.7671944E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02  5.2008402E-08 -1.4242137E+02  9.6014790E+00 -3.2505251E-02  3.7671944E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  4.9635652E-07 -7.4177690E+01  8.3676579E+00 -3.1022283E-01  3.7671944E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  9.3049713E-07 -2.2014943E+01  5.1572372E+00 -5.8156070E-01  3.7671944E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  1.3616083E-06  0.0000000E+00  0.0000000E+00 -8.5100517E-01  3.7671944E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.9670220E+00 -3.5498986E-05  6.0000000E+04 -1.5450758E+02  3.7671944E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.8778911E+00  4.3690825E+05  5.8847150E+04 -1.6572857E+02  3.7671944E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.7888203E+00  8.6521912E+05  5.7614272E+04 -1.7673763E+02  3.7642725E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.6998687E+00  1.2843560E+06  5.6303038E+04 -1.8749386E+02  3.7567645E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.6110944E+00  1.6937555E+06  5.4915430E+04 -1.9795279E+02  3.7472910E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.5225543E+00  2.0928696E+06  5.3453763E+04 -2.0806582E+02  3.7370265E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.4343046E+00  2.4811686E+06  5.1920720E+04 -2.1777940E+02  3.7262114E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.3464001E+00  2.8581434E+06  5.0319392E+04 -2.2703415E+02  1.1412167E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.2597938E+00  3.2232189E+06  4.8653116E+04 -2.3582023E+02  1.0848965E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.1747278E+00  3.5759155E+06  4.6925425E+04 -2.4409379E+02  1.0451832E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.0914353E+00  3.9157809E+06  4.5140170E+04 -2.5181039E+02  1.0150982E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.0101426E+00  4.2423925E+06  4.3301524E+04 -2.5892465E+02  9.9148430E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  9.3106809E-01  4.5553596E+06  4.1413990E+04 -2.6539032E+02  9.7253018E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  8.5442174E-01  4.8543260E+06  3.9482408E+04 -2.7116038E+02  9.5690630E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  7.8040520E-01  5.1389726E+06  3.7511956E+04 -2.7618727E+02  9.4387926E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  7.0921110E-01  5.4090193E+06  3.5508159E+04 -2.8042312E+02  9.3286928E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  6.4102282E-01  5.6642283E+06  3.3476883E+04 -2.8382022E+02  9.2346403E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  5.7601424E-01  5.9044061E+06  2.9313822E+04 -8.7258544E+02  9.1536689E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  5.1434950E-01  6.0990147E+06  2.3009594E+04 -8.7858903E+02  9.0925799E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  4.5616203E-01  6.2477295E+06  1.6721973E+04 -8.6797257E+02  9.0483334E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  4.0155402E-01  6.3510906E+06  1.0574566E+04 -8.3964043E+02  9.0187556E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  3.5059663E-01  6.4105597E+06  4.6968305E+03 -7.9306382E+02  9.0021302E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  3.0333086E-01  6.4285473E+06 -8.7321346E+02 -7.5417062E+02  8.9971620E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  2.5976909E-01  6.4070682E+06 -6.2472801E+03 -7.3862566E+02  9.0030914E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  2.1989653E-01  6.3469299E+06 -1.1475238E+04 -7.1358483E+02  9.0199128E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  1.8367173E-01  6.2494345E+06 -1.6489313E+04 -6.7921377E+02  9.0478181E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.5102758E-01  6.1163707E+06 -2.1223685E+04 -6.3588973E+02  9.0872712E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  1.2187262E-01  5.9499934E+06 -2.5641783E+04 -5.9135964E+02  9.1389733E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  9.6092747E-02  5.7526225E+06 -2.9747569E+04 -5.4913641E+02  9.2039947E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  7.3552943E-02  5.5264604E+06 -3.3523038E+04 -4.9960507E+02  9.2842438E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  5.4098922E-02  5.2740901E+06 -3.6915154E+04 -4.4264941E+02  9.3821070E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  3.7559053E-02  4.9984815E+06 -3.9869008E+04 -3.7786544E+02  9.5009344E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  2.3746508E-02  4.7030116E+06 -4.2324158E+04 -3.0412080E+02  9.6451802E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  1.2461693E-02  4.3915234E+06 -4.4058547E+04 -1.7765390E+02  9.8204163E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  3.4950752E-03  4.0705937E+06 -4.4882910E+04 -5.1335664E+01  1.0033151E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -3.3683194E-03  3.7467925E+06 -4.4884374E+04  5.0928989E+01  1.0292151E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -8.3445115E-03  3.4254427E+06 -4.4233843E+04  1.2977384E+02  1.0608103E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -1.1646748E-02  3.1106530E+06 -4.3096476E+04  1.8616162E+02  1.0998783E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -1.3482856E-02  2.8053673E+06 -4.1629490E+04  2.2133457E+02  1.8452898E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -1.4530848E-02  2.5114767E+06 -3.9951348E+04  2.4481573E+02  3.7253857E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.5229360E-02  2.2302425E+06 -3.8122624E+04  2.6316334E+02  3.7331276E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -1.5618170E-02  1.9626197E+06 -3.6179371E+04  2.7662902E+02  3.7403166E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.5734964E-02  1.7093101E+06 -3.4155724E+04  2.8549519E+02  3.7468573E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -1.5615266E-02  1.4707770E+06 -3.2083692E+04  2.9006918E+02  3.7526467E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.5292390E-02  1.2472607E+06 -2.9993003E+04  2.9067776E+02  3.7575769E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.4797441E-02  1.0387959E+06 -2.7910979E+04  2.8766226E+02  3.7615441E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.4159330E-02  8.4522929E+05 -2.5862448E+04  2.8137420E+02  3.7644837E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -1.3404823E-02  6.6623743E+05 -2.3869683E+04  2.7217154E+02  3.7664351E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -1.2558618E-02  5.0134577E+05 -2.1952370E+04  2.6041551E+02  3.7670092E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -1.1643420E-02  3.4994716E+05 -2.0127590E+04  2.4646791E+02  3.7671728E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.0680066E-02  2.1132063E+05 -1.8409823E+04  2.3068942E+02  3.7671944E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -9.6876314E-03  8.4650124E+04 -1.6810965E+04  2.1343790E+02  3.7671944E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -8.6835487E-03 -3.0956922E+04 -1.5340347E+04  1.9506724E+02  3.7671944E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -7.6837260E-03 -1.3645126E+05 -1.4004769E+04  1.7592659E+02  3.7671944E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -6.7026801E-03 -2.3282368E+05 -1.2808537E+04  1.5636012E+02  3.7671944E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -5.7536730E-03 -3.2108719E+05 -1.1753494E+04  1.3670727E+02  3.7671769E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -4.8488505E-03 -4.0225938E+05 -1.0839056E+04  1.1730339E+02  3.7671672E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -3.9993829E-03 -4.7734502E+05 -1.0062233E+04  9.8480805E+01  3.7671291E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -3.2156035E-03 -5.4731885E+05 -9.4176490E+03  8.0570161E+01  3.7668168E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -2.5071476E-03 -6.1310839E+05 -6.9147662E+03  6.1467507E+02  3.7665882E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.8830746E-03 -6.4702474E+05 -2.6419782E+03  5.7221048E+02  3.7664885E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -1.3480547E-03 -6.5126878E+05  1.3127340E+03  5.2632067E+02  3.7664767E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -9.0267240E-04 -6.2821941E+05  4.9213912E+03  4.7608411E+02  3.7665423E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -5.4375370E-04 -5.8048118E+05  7.8587398E+03  3.3984606E+02  3.7666947E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -2.6472505E-04 -5.1511735E+05  9.6778170E+03  1.6545316E+02  3.7669492E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -5.6585827E-05 -4.4116933E+05  1.0400766E+04  3.5366142E+01  3.7671637E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  9.0844018E-05 -3.6538187E+05  1.0323686E+04 -5.6777511E+01  3.7671710E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.8799370E-04 -2.9253272E+05  9.6963007E+03 -1.1749607E+02  3.7671816E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  2.4488811E-04 -2.2577054E+05  8.7223166E+03 -1.5305507E+02  3.7671944E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  2.7071444E-04 -1.6693963E+05  7.5622109E+03 -1.6919653E+02  3.7671944E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.7356838E-04 -1.1687757E+05  6.3375745E+03 -1.7098023E+02  3.7671944E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  2.6033890E-04 -7.5677522E+04  5.1362832E+03 -1.6271181E+02  3.7671944E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  2.3669551E-04 -4.2911410E+04  4.0179557E+03 -1.4793469E+02  3.7671944E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  2.0714712E-04 -1.7813641E+04  3.0193098E+03 -1.2946695E+02  3.7671944E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  1.7514742E-04  5.7280639E+02  2.1591471E+03 -1.0946714E+02  3.7671944E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  1.4322654E-04  1.3284469E+04  1.4428057E+03 -8.9516588E+01  3.7671944E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  1.1313372E-04  2.1355409E+04  8.6599506E+02 -7.0708577E+01  3.7671944E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  8.5979604E-05  2.5760523E+04  4.1799007E+02 -5.3737252E+01  3.7671944E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  6.2370364E-05  2.7379543E+04  8.4202647E+01 -3.8981478E+01  3.7671944E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  4.2528797E-05  2.6977386E+04 -1.5182047E+02 -2.6580498E+01  3.7671944E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  2.6399563E-05  2.5196925E+04 -3.0690928E+02 -1.6499727E+01  3.7671944E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  1.3737653E-05  2.2560771E+04 -3.9721801E+02 -8.5860329E+00  3.7671944E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  4.1803085E-06  1.9479208E+04 -4.3753342E+02 -2.6126928E+00  3.7671944E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -2.6965206E-06  1.6261934E+04 -4.4087195E+02  1.6853254E+00  3.7671944E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -7.3355606E-06  1.3131803E+04 -4.1829976E+02  4.5847254E+00  3.7671944E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -1.0167546E-05  1.0239164E+04 -3.7891777E+02  6.3547162E+00  3.7671944E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -1.1590530E-05  7.6758126E+03 -3.2996210E+02  7.2440811E+00  3.7671944E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -1.1957252E-05  5.4878887E+03 -2.7697959E+02  7.4732827E+00  3.7671944E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -1.1568792E-05  3.6873043E+03 -2.2404600E+02  7.2304949E+00  3.7671944E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -1.0672925E-05  2.2614980E+03 -1.7400213E+02  6.6705781E+00  3.7671944E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -9.4658555E-06  1.1814633E+03 -1.2868988E+02  5.9161597E+00  3.7671944E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -8.0962061E-06  4.0810608E+02 -8.9175238E+01  5.0601288E+00  3.7671944E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -6.6703975E-06 -1.0293968E+02 -5.5950380E+01  4.1689984E+00  3.7671944E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -5.2587544E-06 -3.9786314E+02 -2.9109788E+01  3.2867215E+00  3.7671944E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -3.9018608E-06 -5.2239749E+02 -8.4984042E+00  2.4386630E+00  3.7671944E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -2.6168539E-06 -5.2050435E+02  6.1687040E+00  1.6355337E+00  3.7671944E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -1.4034731E-06 -4.3381799E+02  1.5214440E+01  8.7717066E-01  3.7671944E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -2.4978950E-07 -3.0165313E+02  1.8934280E+01  1.5611844E-01  3.7671944E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  8.6238387E-07 -1.6139094E+02  1.7555943E+01 -5.3898992E-01  3.7671944E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  1.9523484E-06 -4.9067762E+01  1.1222795E+01 -1.2202177E+00  3.7671944E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  3.0355607E-06  0.0000000E+00  0.0000000E+00 -1.8972255E+00  3.7671944E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  1.5925196E-01 -3.4651180E+06  4.0000000E+04 -6.6863136E+01  1.0564552E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.5840180E-01 -3.1787660E+06  3.9497549E+04 -7.2706621E+01  1.0564552E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.5599183E-01 -2.8960272E+06  3.8953559E+04 -7.8401588E+01  1.1344732E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.5225851E-01 -2.6172204E+06  3.8369206E+04 -8.3918652E+01  3.7224001E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.4816070E-01 -2.3427276E+06  3.7745326E+04 -8.9381437E+01  3.7301895E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.4373731E-01 -2.0728356E+06  3.7082373E+04 -9.4772130E+01  3.7375054E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.3902642E-01 -1.8078279E+06  3.6380932E+04 -1.0007281E+02  3.7443846E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.3406523E-01 -1.5479830E+06  3.5641714E+04 -1.0526544E+02  3.7507915E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.2889010E-01 -1.2935736E+06  3.4865563E+04 -1.1033188E+02  3.7565647E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.2353646E-01 -1.0448660E+06  3.4053455E+04 -1.1525386E+02  3.7614409E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.1803882E-01 -8.0211876E+05  3.3206494E+04 -1.2001303E+02  3.7649920E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.1243073E-01 -5.6558193E+05  3.2325920E+04 -1.2459096E+02  3.7667469E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.0674480E-01 -3.3549612E+05  3.1413103E+04 -1.2896916E+02  3.7671748E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.0101271E-01 -1.1209145E+05  3.0469549E+04 -1.3312920E+02  3.7671944E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  9.5265187E-02  1.0441335E+05  2.9496894E+04 -1.3705276E+02  3.7671944E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  8.9532037E-02  3.1381189E+05  2.8496906E+04 -1.4072177E+02  3.7671780E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  8.3842070E-02  5.1591110E+05  2.7471481E+04 -1.4411852E+02  3.7669469E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  7.8223101E-02  7.1053211E+05  2.5552659E+04 -3.8888744E+02  3.7662735E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  7.2701932E-02  8.8498341E+05  2.2793694E+04 -3.7749166E+02  3.7640713E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  6.7302646E-02  1.0398534E+06  2.0143655E+04 -3.5863033E+02  3.7615412E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.2046668E-02  1.1761176E+06  1.7654776E+04 -3.3272495E+02  3.7593279E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  5.6952873E-02  1.2951171E+06  1.5375017E+04 -3.0054160E+02  3.7565440E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  5.2037803E-02  1.3985187E+06  1.3285534E+04 -2.7987030E+02  3.7545123E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  4.7315833E-02  1.4873925E+06  1.1273871E+04 -2.7892491E+02  3.7522557E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  4.2799355E-02  1.5617863E+06  9.2781253E+03 -2.7544893E+02  3.7504927E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.8498751E-02  1.6218792E+06  7.3163438E+03 -2.6949036E+02  3.7491878E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  3.4422404E-02  1.6679793E+06  5.4060728E+03 -2.6114048E+02  3.7480212E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  3.0576760E-02  1.7005189E+06  3.5473615E+03 -2.5516821E+02  3.7471262E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  2.6966376E-02  1.7198069E+06  1.7156231E+03 -2.5364800E+02  3.7466121E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  2.3593953E-02  1.7259221E+06 -9.8634513E+01 -2.5031245E+02  3.7464520E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  2.0460347E-02  1.7190372E+06 -1.8822343E+03 -2.4513193E+02  3.7466337E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  1.7564595E-02  1.6994209E+06 -3.6115194E+03 -2.3522506E+02  3.7471585E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  1.4903949E-02  1.6675870E+06 -5.2000455E+03 -2.0603219E+02  3.7480362E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  1.2473951E-02  1.6250493E+06 -6.5819445E+03 -1.7782864E+02  3.7491253E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  1.0268652E-02  1.5732705E+06 -7.7651010E+03 -1.5082596E+02  3.7502400E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.2808277E-03  1.5136511E+06 -8.7588165E+03 -1.2520612E+02  3.7516187E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  6.5021607E-03  1.4475202E+06 -9.5735963E+03 -1.0112160E+02  3.7532822E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  4.9234238E-03  1.3761271E+06 -1.0220940E+04 -7.8696005E+01  3.7549307E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  3.5346729E-03  1.3006354E+06 -1.0713136E+04 -5.8025190E+01  3.7564325E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  2.3254139E-03  1.2221177E+06 -1.1063070E+04 -3.9178574E+01  3.7581928E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  1.2847323E-03  1.1415522E+06 -1.1284033E+04 -2.2200174E+01  3.7598506E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  4.0144532E-04  1.0598201E+06 -1.1389551E+04 -7.1103995E+00  3.7611867E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -3.3576786E-04  9.7770471E+05 -1.1393217E+04  6.0921721E+00  3.7627553E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -9.3828132E-04  8.9589171E+05 -1.1308539E+04  1.7429514E+01  3.7639640E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.4174062E-03  8.1496992E+05 -1.1148801E+04  2.6942056E+01  3.7648436E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.7843138E-03  7.3543358E+05 -1.0926936E+04  3.4687060E+01  3.7658972E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -2.0499842E-03  6.5768530E+05 -1.0655409E+04  4.0737286E+01  3.7664602E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -2.2251335E-03  5.8203978E+05 -1.0346109E+04  4.5179111E+01  3.7666905E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -2.3201782E-03  5.0872834E+05 -1.0010264E+04  4.8111216E+01  3.7669791E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -2.3452133E-03  4.3790398E+05 -9.6583474E+03  4.9643475E+01  3.7671640E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.3099883E-03  3.6964712E+05 -9.3000062E+03  4.9895748E+01  3.7671706E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -2.2238963E-03  3.0397176E+05 -8.9439928E+03  4.8996883E+01  3.7671796E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -2.0959748E-03  2.4083222E+05 -8.5981017E+03  4.7083978E+01  3.7671930E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -1.9349126E-03  1.8013020E+05 -8.2691130E+03  4.4301759E+01  3.7671944E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -1.7490629E-03  1.2172230E+05 -7.9627390E+03  4.0802138E+01  3.7671944E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.5464630E-03  6.5427913E+04 -7.6835730E+03  3.6743962E+01  3.7671944E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.3348597E-03  1.1037430E+04 -7.4350402E+03  3.2292927E+01  3.7671944E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.1217376E-03 -4.1679139E+04 -7.2193477E+03  2.7621666E+01  3.7671944E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -9.1435086E-04 -9.2963227E+04 -7.0374338E+03  2.2909975E+01  3.7671944E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -7.1975672E-04 -1.4305838E+05 -5.3355052E+03  4.4984795E+02  3.7671944E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -5.4484871E-04 -1.6983145E+05 -2.4901430E+03  3.4053044E+02  3.7671944E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -3.9331104E-04 -1.7894909E+05 -3.7928361E+02  2.4581940E+02  3.7671944E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -2.6639838E-04 -1.7532098E+05  1.1050626E+03  1.6649898E+02  3.7671944E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -1.6361147E-04 -1.6305916E+05  2.0725847E+03  1.0225717E+02  3.7671944E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -8.3262972E-05 -1.4549408E+05  2.6280522E+03  5.2039357E+01  3.7671944E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -2.2935777E-05 -1.2522927E+05  2.8669994E+03  1.4334860E+01  3.7671944E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  2.0158739E-05 -1.0421963E+05  2.8732477E+03 -1.2599212E+01  3.7671944E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  4.8911692E-05 -8.3861691E+04  2.7178392E+03 -3.0569808E+01  3.7671944E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  6.6124519E-05 -6.5087339E+04  2.4590078E+03 -4.1327824E+01  3.7671944E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  7.4380739E-05 -4.8454526E+04  2.1428709E+03 -4.6487962E+01  3.7671944E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  7.5969179E-05 -3.4230982E+04  1.8045836E+03 -4.7480737E+01  3.7671944E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  7.2847127E-05 -2.2468368E+04  1.4697469E+03 -4.5529454E+01  3.7671944E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  6.6633224E-05 -1.3065692E+04  1.1559161E+03 -4.1645765E+01  3.7671944E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  5.8621363E-05 -5.8217531E+03  8.7409332E+02 -3.6638352E+01  3.7671944E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  4.9808377E-05 -4.7706597E+02  6.3012641E+02 -3.1130236E+01  3.7671944E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  4.0929742E-05  3.2538363E+03  4.2596564E+02 -2.5581089E+01  3.7671944E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  3.2498865E-05  5.6585702E+03  2.6075127E+02 -2.0311791E+01  3.7671944E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  2.4846658E-05  7.0102629E+03  1.3172384E+02 -1.5529161E+01  3.7671944E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  1.8159126E-05  7.5568275E+03  3.4960829E+01 -1.1349454E+01  3.7671944E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.2511483E-05  7.5149324E+03 -3.4048041E+01 -7.8196766E+00  3.7671944E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  7.8979614E-06  7.0675618E+03 -7.9969290E+01 -4.9362259E+00  3.7671944E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  4.2570005E-06  6.3642001E+03 -1.0731795E+02 -2.6606253E+00  3.7671944E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  1.4918112E-06  5.5228239E+03 -1.2025278E+02 -9.3238198E-01  3.7671944E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -5.1338772E-07  4.6330371E+03 -1.2245423E+02  3.2086733E-01  3.7671944E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -1.8810388E-06  3.7598202E+03 -1.1706677E+02  1.1756493E+00  3.7671944E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -2.7313047E-06  2.9474973E+03 -1.0668900E+02  1.7070655E+00  3.7671944E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -3.1759684E-06  2.2236281E+03 -9.3397636E+01  1.9849802E+00  3.7671944E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -3.3146406E-06  1.6026297E+03 -7.8793765E+01  2.0716504E+00  3.7671944E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -3.2327766E-06  1.0890036E+03 -6.4062077E+01  2.0204854E+00  3.7671944E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -3.0010558E-06  6.8010444E+02 -5.0035954E+01  1.8756599E+00  3.7671944E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -2.6757466E-06  3.6843014E+02 -3.7263148E+01  1.6723416E+00  3.7671944E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -2.2997380E-06  1.4344497E+02 -2.6068308E+01  1.4373362E+00  3.7671944E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -1.9039900E-06 -7.0306655E+00 -1.6609920E+01  1.1899938E+00  3.7671944E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.5092096E-06 -9.5816929E+01 -8.9302209E+00  9.4325599E-01  3.7671944E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.1276144E-06 -1.3570348E+02 -2.9973669E+00  7.0475901E-01  3.7671944E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -7.6469327E-07 -1.3905346E+02  1.2603254E+00  4.7793329E-01  3.7671944E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -4.2090714E-07 -1.1762547E+02  3.9279263E+00  2.6306696E-01  3.7671944E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -9.3307337E-08 -8.2558463E+01  5.0849089E+00  5.8317086E-02  3.7671944E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  2.2293167E-07 -4.4467164E+01  4.7932541E+00 -1.3933230E-01  3.7671944E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  5.3305160E-07 -1.3598240E+01  3.0922918E+00 -3.3315725E-01  3.7671944E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  8.4130029E-07  0.0000000E+00  0.0000000E+00 -5.2581268E-01  3.7671944E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  3.0000000E+04  4.2172935E-01  2.9286712E+06  3.0000000E+04 -2.6628530E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  6.0000000E+04  1.9670220E+00  6.4285473E+06  6.0000000E+04 -1.2379288E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  4.0000000E+04  1.5925196E-01 -3.4651180E+06  4.0000000E+04  7.7098821E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
