// What a message may show of text read from a file a user chose.
#include "core/text/texto_arquivo.h"

#include "teste_main.h"

using namespace arv;

// Covers three functions: trechoImprimivel makes a short printable excerpt, codificacaoMarcada
// names the encoding that leading bytes announce, and linhaDeTexto tells a text line from binary
// data.
class tst_TextoArquivo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trecho_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QString>("trecho");
        // The two UTF-16 halves of one character; they are valid only together and in this order.
        const QChar alta(0xD83D), baixa(0xDE00);
        QTest::newRow("texto comum") << QStringLiteral("31/02/2024") << 40 << QStringLiteral("31/02/2024");
        QTest::newRow("acentos ficam") << QStringLiteral("AÇÃO ß €") << 40 << QStringLiteral("AÇÃO ß €");
        QTest::newRow("tab vira branco") << QStringLiteral("A\tB") << 40 << QStringLiteral("A B");
        // A run of unprintable characters becomes a single question mark. The lone null gives one,
        // and the null followed by 0x01 gives one more, hence "1?/?2".
        QTest::newRow("nulos e controles, um ? por trecho")
            << (QStringLiteral("1") + QChar(u'\0') + QStringLiteral("/") + QChar(u'\0') + QChar(0x01) + QStringLiteral("2"))
            << 40 << QStringLiteral("1?/?2");
        QTest::newRow("bytes C1 de um binario") << (QStringLiteral("}") + QChar(0x8F) + QChar(0x90) + QStringLiteral("Y"))
                                                << 40 << QStringLiteral("}?Y");
        QTest::newRow("caractere de substituicao") << (QStringLiteral("A") + QChar(0xFFFD) + QStringLiteral("B")) << 40
                                                   << QStringLiteral("A?B");
        // U+202E makes what follows display from right to left, so "fdp.exe" would be shown as
        // "exe.pdf".
        QTest::newRow("inversao bidirecional") << (QStringLiteral("ABC") + QChar(0x202E) + QStringLiteral("fdp.exe"))
                                               << 40 << QStringLiteral("ABC?fdp.exe");
        QTest::newRow("separador de linha") << (QStringLiteral("A") + QChar(0x2028) + QStringLiteral("B")) << 40
                                            << QStringLiteral("A?B");
        QTest::newRow("par de substitutos fica") << (QStringLiteral("OK ") + alta + baixa) << 40
                                                 << (QStringLiteral("OK ") + alta + baixa);
        QTest::newRow("substituto sozinho") << (QStringLiteral("A") + alta + QStringLiteral("B")) << 40
                                            << QStringLiteral("A?B");
        QTest::newRow("so lixo") << (QString(QChar(0x01)) + QChar(0x02) + QChar(0x03)) << 40 << QStringLiteral("?");
        QTest::newRow("vazio") << QString() << 40 << QString();
        // The limit counts the text kept and not the three points, so the result is 43 characters
        // long. Exactly 40 characters, in the next row, are left whole.
        QTest::newRow("cortado") << QString(50, u'x') << 40 << (QString(40, u'x') + QStringLiteral("..."));
        QTest::newRow("no limite") << QString(40, u'x') << 40 << QString(40, u'x');
        // The text has 41 code units, and a cut after 40 would keep the high half alone. The whole
        // pair is dropped and 39 remain.
        QTest::newRow("par nao partido no corte") << (QString(39, u'x') + alta + baixa) << 40
                                                  << (QString(39, u'x') + QStringLiteral("..."));
    }
    void trecho()
    {
        QFETCH(QString, texto);
        QFETCH(int, maximo);
        QFETCH(QString, trecho);
        // The local variable does not hide the namespace: before :: only namespaces and types are
        // looked up.
        QCOMPARE(texto::trechoImprimivel(texto, maximo), trecho);
    }

    void codificacao_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("nome");
        QTest::newRow("ANSI") << QByteArray("Servidor = x\r\n") << QString();
        // The length is given because the bytes contain nulls; without it QByteArray would stop at
        // the first one.
        QTest::newRow("UTF-16LE do Bloco de Notas") << QByteArray("\xFF\xFES\0e\0", 6) << QStringLiteral("UTF-16");
        // Both byte orders get the same name.
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\0S", 4) << QStringLiteral("UTF-16");
        QTest::newRow("UTF-8 com BOM") << QByteArray("\xEF\xBB\xBFServidor") << QStringLiteral("UTF-8 com BOM");
        QTest::newRow("vazio") << QByteArray() << QString();
        // Half of a UTF-16 mark is not a mark.
        QTest::newRow("um byte") << QByteArray("\xFF") << QString();
    }
    void codificacao()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, nome);
        QCOMPARE(texto::codificacaoMarcada(bytes), nome);
    }

    void linhaDeTexto_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<bool>("texto");
        QTest::newRow("comum") << QStringLiteral("25/01/2024;DEPÓSITO;1,00") << true;
        QTest::newRow("tab") << QStringLiteral("A\tB") << true;
        // 0x1A is the end-of-file character of old DOS text files, so unlike the other controls
        // below it does not make the line binary.
        QTest::newRow("fim de arquivo antigo") << (QStringLiteral("A") + QChar(0x1A)) << true;
        QTest::newRow("nulo") << (QStringLiteral("1") + QChar(u'\0') + QStringLiteral("/")) << false;
        QTest::newRow("controle") << (QStringLiteral("A") + QChar(0x02)) << false;
        QTest::newRow("DEL") << (QStringLiteral("A") + QChar(0x7F)) << false;
        // These letters are the bytes FF FE read as Latin-1. As characters they are printable, so
        // the line counts as text; codificacaoMarcada is what recognizes the mark.
        QTest::newRow("Latin-1 alto") << QStringLiteral("ÿþ1") << true;
    }
    void linhaDeTexto()
    {
        QFETCH(QString, linha);
        QFETCH(bool, texto);
        QCOMPARE(texto::linhaDeTexto(linha), texto);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_TextoArquivo)
#include "tst_texto_arquivo.moc"
