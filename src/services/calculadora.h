#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace arv::servicos {

// The adding machine behind the calculator screen, apart from its widgets: the
// entry, the pending operation, the subtotal and total displays as the screen
// shows them, and the tape. Every step reads the running subtotal back from its
// display text, as the screen does, so what is shown is what is computed with.
// "Operand taken" and "running subtotal present" are states of their own: a
// typed 0 is a number like any other.
class Calculadora {
public:
    enum class Operacao { Nenhuma, Somar, Subtrair, Multiplicar, Dividir, Porcentagem };

    // The most digits an entry takes: whole numbers this long are exact and
    // their text fits the display's 15 significant digits.
    static constexpr int kMaximoDigitos = 15;

    // What a key did, for the screen to tell the user.
    enum class Aviso {
        Nenhum,
        TecleLimpar,     // a digit typed while a total is shown
        ForaDoLimite,    // a result beyond the range of the numbers; the step left the values as they were
    };

    // The decimal separator the entry and the displays use.
    static constexpr QChar kSeparador = u',';

    // A digit key; refused (nothing happens) once the entry holds kMaximoDigitos digits.
    Aviso digito(int d);
    // ".": the decimal separator, once per number ("0," on an empty entry).
    Aviso ponto();
    // "+", "---", "X", "%": an operation step, or starting over after a total.
    // "%" works as on a desk calculator: the number typed is a percentage of the
    // running subtotal (or of the first number), joined to it by the operation
    // key pressed before: 200 + 10 % gives 220, 200 --- 10 % 180, 200 X 10 % 20,
    // 200 / 10 % 2000. The "=" after it shows that result and applies nothing again.
    Aviso operacao(Operacao op);
    // "/": an operation step, or the division of the shown total.
    Aviso dividir();
    // "=".
    Aviso igual();
    // "CE": forgets the running calculation and the entry; the operation stays.
    void ce();
    // "LIMPA": clears everything but the panel word.
    void limpa();

    // What the displays show.
    const QString &entrada() const { return entrada_; }
    const QString &nomeOperacao() const { return nomeOperacao_; }
    const QString &subtotal() const { return subtotal_; }
    const QString &total() const { return totalTexto_; }
    const QString &palavraPainel() const { return palavra_; }
    const QStringList &fita() const { return fita_; }
    // True while the total panel is in front (the entry panel hidden).
    bool totalMostrado() const { return totalMostrado_; }
    // True once a total has been shown ("Im&primir" appears).
    bool houveTotal() const { return houveTotal_; }

    static QString nomeDe(Operacao op);
    static QString palavraDe(Operacao op);
    static QString sinalDe(Operacao op);

private:
    Operacao operacaoAtual() const;
    Aviso calcularSubtotal();
    Aviso calcularTotal();
    void limparCampos();
    void escreverSubtotal(std::optional<double> v);
    std::optional<double> lerSubtotal() const;
    double valorEntrada() const;
    qsizetype digitosEntrada() const;

    QString entrada_;
    QString nomeOperacao_;
    QString subtotal_;
    QString totalTexto_;
    QString palavra_;
    QStringList fita_;
    bool totalMostrado_ = false;
    bool houveTotal_ = false;

    std::optional<double> primeiro_; // the first number of a calculation, once taken
    double ultimo_ = 0;              // the number the last step took
    double totalValor_ = 0;          // the result of the last "="
    Operacao aritmetica_ = Operacao::Nenhuma; // the last of "+", "---", "X", "/": what "%" joins with
};

} // namespace arv::servicos
