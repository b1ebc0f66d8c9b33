#include "services/calculadora.h"

#include "core/text/numero_texto.h"

#include <cmath>

namespace arv::servicos {

namespace {

using Operacao = Calculadora::Operacao;

const QString kLinhaSubtotal = QStringLiteral("SUBTOTAL ");
const QString kLinhaTraco = QStringLiteral("------------------");
const QString kLinhaTotal = QStringLiteral("TOTAL >> ");

// The five operation keys: panel word, operation name and the sign that leads
// the entry on the tape.
struct Chave {
    Operacao op;
    const char16_t *palavra;
    const char16_t *nome;
    const char16_t *sinal;
};
constexpr Chave kChaves[] = {
    {Operacao::Somar, u"SOMAR", u"SOMANDO VALORES", u"+"},
    {Operacao::Subtrair, u"SUBTRAIR", u"SUBTRAINDO VALORES", u"-"},
    {Operacao::Multiplicar, u"MULTIPLICAR", u"MULTIPLICANDO VALORES", u"*"},
    {Operacao::Dividir, u"DIVIDIR", u"DIVIDINDO VALORES", u"/"},
    {Operacao::Porcentagem, u"PORCENTAGEM", u"PORCENTAGEM DE VALORES", u"%"},
};

const Chave *chaveDe(Operacao op)
{
    for (const Chave &c : kChaves)
        if (c.op == op)
            return &c;
    return nullptr;
}

QString texto(double v)
{
    return texto::textoNumeroGeral(v);
}

// base op valor for the four arithmetic operations; none when the result leaves
// the range of the numbers.
std::optional<double> aplicar(double base, Operacao op, double valor)
{
    double r = base;
    switch (op) {
    case Operacao::Somar: r = base + valor; break;
    case Operacao::Subtrair: r = base - valor; break;
    case Operacao::Multiplicar: r = base * valor; break;
    case Operacao::Dividir: r = base / valor; break;
    case Operacao::Porcentagem: r = base * 100 / valor; break;
    case Operacao::Nenhuma: break;
    }
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

} // namespace

QString Calculadora::nomeDe(Operacao op)
{
    const Chave *c = chaveDe(op);
    return c ? QString::fromUtf16(c->nome) : QString();
}

QString Calculadora::palavraDe(Operacao op)
{
    const Chave *c = chaveDe(op);
    return c ? QString::fromUtf16(c->palavra) : QString();
}

QString Calculadora::sinalDe(Operacao op)
{
    const Chave *c = chaveDe(op);
    return c ? QString::fromUtf16(c->sinal) : QString();
}

Calculadora::Operacao Calculadora::operacaoAtual() const
{
    for (const Chave &c : kChaves)
        if (nomeOperacao_ == QStringView(c.nome))
            return c.op;
    return Operacao::Nenhuma;
}

double Calculadora::valorEntrada() const
{
    double v = 0;
    for (QChar c : entrada_)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

std::optional<double> Calculadora::lerSubtotal() const
{
    if (subtotal_.isEmpty())
        return std::nullopt;
    return texto::lerNumeroGeral(subtotal_);
}

void Calculadora::escreverSubtotal(std::optional<double> v)
{
    subtotal_ = v ? texto(*v) : QString();
}

Calculadora::Aviso Calculadora::digito(int d)
{
    if (d < 0 || d > 9 || entrada_.size() >= kMaximoDigitos)
        return Aviso::Nenhum;
    const Aviso aviso = totalMostrado_ && d >= 1 && d <= 7 ? Aviso::TecleLimpar : Aviso::Nenhum;
    entrada_.append(QChar(u'0' + d));
    return aviso;
}

Calculadora::Aviso Calculadora::operacao(Operacao op)
{
    if (op == Operacao::Dividir)
        return dividir();
    if (op == Operacao::Nenhuma)
        return Aviso::Nenhum;
    if (!totalMostrado_) {
        palavra_ = palavraDe(op);
        nomeOperacao_ = nomeDe(op);
        fita_ << sinalDe(op) + entrada_;
        return calcularSubtotal();
    }
    // After a total the key takes no entry: it starts over.
    switch (op) {
    case Operacao::Somar:
    case Operacao::Porcentagem:
        limparCampos();
        totalMostrado_ = false;
        break;
    case Operacao::Subtrair:
    case Operacao::Multiplicar:
        limpa();
        break;
    default: break;
    }
    return Aviso::Nenhum;
}

Calculadora::Aviso Calculadora::dividir()
{
    if (!subtotal_.isEmpty() && totalMostrado_) {
        // The shown total becomes the running subtotal of the next "=".
        nomeOperacao_ = nomeDe(Operacao::Dividir);
        return Aviso::Nenhum;
    }
    if (subtotal_.isEmpty() && entrada_.isEmpty())
        return Aviso::Nenhum;
    palavra_ = palavraDe(Operacao::Dividir);
    nomeOperacao_ = nomeDe(Operacao::Dividir);
    fita_ << sinalDe(Operacao::Dividir) + entrada_;
    return calcularSubtotal();
}

Calculadora::Aviso Calculadora::calcularSubtotal()
{
    Aviso aviso = Aviso::Nenhum;
    const bool digitada = !entrada_.isEmpty();
    ultimo_ = valorEntrada();
    std::optional<double> corrente = lerSubtotal();
    const Operacao op = operacaoAtual();

    if (op == Operacao::Porcentagem) {
        // The running subtotal as a percentage of the number typed; the first
        // number is neither taken nor used.
        if (corrente && ultimo_ != 0) {
            if (auto r = aplicar(*corrente, op, ultimo_))
                corrente = r;
            else
                aviso = Aviso::ForaDoLimite;
        }
    } else if (op != Operacao::Nenhuma) {
        if (!corrente && !primeiro_) {
            // The first number is taken as typed, whatever key follows it.
            if (digitada)
                primeiro_ = ultimo_;
        } else if (op == Operacao::Dividir && ultimo_ == 0) {
            // A zero divisor is skipped.
        } else if (auto r = aplicar(corrente ? *corrente : *primeiro_, op, ultimo_)) {
            corrente = r;
        } else {
            aviso = Aviso::ForaDoLimite;
        }
    }

    escreverSubtotal(corrente);
    if (corrente && primeiro_)
        fita_ << kLinhaSubtotal << subtotal_ << kLinhaTraco << QString() << subtotal_;
    entrada_.clear();
    return aviso;
}

Calculadora::Aviso Calculadora::igual()
{
    totalMostrado_ = true;
    return calcularTotal();
}

Calculadora::Aviso Calculadora::calcularTotal()
{
    Aviso aviso = Aviso::Nenhum;
    const std::optional<double> corrente = lerSubtotal();
    const Operacao op = operacaoAtual();
    const std::optional<double> base = corrente ? corrente : primeiro_;
    std::optional<double> novo;

    switch (op) {
    case Operacao::Somar:
    case Operacao::Subtrair:
        ultimo_ = valorEntrada();
        fita_ << sinalDe(op) + entrada_;
        novo = aplicar(base.value_or(0), op, ultimo_);
        if (!novo)
            aviso = Aviso::ForaDoLimite;
        break;
    case Operacao::Multiplicar:
    case Operacao::Dividir: {
        const bool digitada = !entrada_.isEmpty();
        ultimo_ = valorEntrada();
        fita_ << sinalDe(op) + entrada_;
        if (!base) {
            // Nothing to apply the number to: the total stays.
        } else if (!digitada || (op == Operacao::Dividir && ultimo_ == 0)) {
            // An empty entry, or a zero divisor, applies nothing.
            novo = base;
        } else if (!(novo = aplicar(*base, op, ultimo_))) {
            aviso = Aviso::ForaDoLimite;
        }
        break;
    }
    case Operacao::Porcentagem:
        // From the number the last operation step took; the entry is not read.
        if (corrente && ultimo_ != 0 && !(novo = aplicar(*corrente, op, ultimo_)))
            aviso = Aviso::ForaDoLimite;
        break;
    case Operacao::Nenhuma: break;
    }
    if (novo)
        totalValor_ = *novo;

    totalTexto_ = texto(totalValor_);
    subtotal_ = totalTexto_;
    fita_ << QStringLiteral("=") + totalTexto_;
    entrada_.clear();
    primeiro_.reset();
    fita_ << kLinhaTotal << totalTexto_;
    houveTotal_ = true;
    return aviso;
}

void Calculadora::limparCampos()
{
    entrada_.clear();
    totalTexto_.clear();
    subtotal_.clear();
    nomeOperacao_.clear();
    ultimo_ = 0;
    totalValor_ = 0;
}

void Calculadora::ce()
{
    fita_.clear();
    subtotal_.clear();
    ultimo_ = 0;
    totalValor_ = 0;
    primeiro_.reset();
    if (totalMostrado_)
        limpa();
    else
        entrada_.clear();
}

void Calculadora::limpa()
{
    ultimo_ = 0;
    totalValor_ = 0;
    primeiro_.reset();
    limparCampos();
    totalMostrado_ = false;
    fita_.clear();
}

} // namespace arv::servicos
